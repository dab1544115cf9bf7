/*
 * Presses the shop's buttons in a real game window and reads the outcome from the fixture's
 * PlayerState and from the open messages. The tests fix the order of a purchase: needed hardware,
 * then ownership, then money, each with its own refusal; after that a wait with the shop disabled,
 * the install message, the level step where there is one, and the owned flag after that. The wait
 * runs inside press(), so checks can follow the call directly. To act during the wait, a test puts
 * MidwayTicks into the fixture's context before the game is opened.
 */
#include "game_fixture.h"
#include "game_player.h"
#include "midway_ticks.h"

#include "controls/button.h"
#include "economy/owned_items.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "support/game_texts.h"

#include <QGroupBox>
#include <QTest>

#include <algorithm>

// The shop driven through its eighteen buttons: purchases, refusals, the caller-ID
// blocker's level step and the price taken after the wait.
class tst_ShopPanel : public QObject {
    Q_OBJECT

private slots:
    void columnsAndCaptions();
    void catalogue_data();
    void catalogue();
    void buysTheModemThenDialer();
    void purchases_data();
    void purchases();
    void refusals_data();
    void refusals();
    void callerIdBlockerRaisesTheLevelAfterItsMessage();
    void priceComesOffTheMoneyAfterTheWait();
    void ownedItemsStayOwnedAfterReopening();
    void aWaitWindowClosedEarlyStillEndsThePurchase();

private:
    // Searches the shop panel alone, since names as plain as Button1 may turn up elsewhere; the
    // lessons panel has a Button13.
    static Button* button(GameWindow* game, const QString& name)
    {
        return control<Button>(panelNamed(game, QStringLiteral("frmMagazin")), name);
    }
};

void tst_ShopPanel::columnsAndCaptions()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    Panel* shop = panelNamed(game, QStringLiteral("frmMagazin"));
    // The order of this table is the expected order on the screen: columns from left to right,
    // buttons from top to bottom. Captions are compared character by character, so the space
    // before the bracket in "Windows Plus2! (5$)" and its absence in "Dialer(5$)" both count.
    const struct {
        const char* frame;
        const char* title;
        QList<QPair<QString, QString>> buttons;
    } columns[] = {
        {"fraSoft",
         "Софт",
         {{"cmdSoftIE", "Internet Explorer(50$)"},
          {"cmdOpenOffice", "OpenOffice.org(1$)"},
          {"cmdDialer", "Dialer(5$)"},
          {"cmdWinPlus", "Windows Plus2! (5$)"},
          {"cmdMSOffice", "Microsoft Office (100$)"},
          {"cmdVB", "MS Visual Basic 6 + MSDN (30$)"},
          {"cmdOutlook", "Outlook Express (5$)"},
          {"cmdInetForLAN", "Inet Access For LAN (1$)"},
          {"cmdPANDA", "Panda Antivirus 2007 (70$)"}}},
        {"fraComp",
         "Железо",
         {{"Button1", "Modem 50Kбит/сек (40$)"},
          {"Button2", "Сетевая карта (90$)"},
          {"Button3", "Принтер + сканнер(100$)"},
          {"Button4", "Анти АОН (500$)"},
          {"Button5", "Лазерная мышка (15$)"},
          {"Button6", "Хаб для собственной LAN (150$)"},
          {"Button7", "DVD ROM 50x(150$)"},
          {"Button8", "Новый винт на 1000 Гб (1500$)"},
          {"Button9", "Новая оперативка на 3 Гб(2000$)"}}},
    };
    // Starts at -1 so that a first frame at x = 0 passes; after that each frame must begin further
    // right than the one before.
    int columnLeft = -1;
    for (const auto& column : columns) {
        auto* frame = control<QGroupBox>(shop, QLatin1String(column.frame));
        QVERIFY2(frame, column.frame);
        QCOMPARE(frame->title(), QString::fromUtf8(column.title));
        QVERIFY(frame->x() > columnLeft);
        // The whole frame has to fit inside its parent, or part of the column would be cut off.
        QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
        columnLeft = frame->x();
        // Starts again for each column. Every button must sit strictly lower than the last one, so
        // two at the same height fail.
        int above = -1;
        for (const auto& [name, caption] : column.buttons) {
            Button* b = control<Button>(frame, name);
            QVERIFY2(b, qPrintable(name));
            QCOMPARE(b->Caption(), caption);
            QVERIFY2(b->y() > above, qPrintable(name));
            QVERIFY(frame->rect().contains(b->geometry()));
            above = b->y();
        }
    }
}

// The whole catalogue, one row per button: its column and place in it, caption, price,
// install message and the flag it sets. With exactly the price in the pocket the item
// is bought and the pocket is empty afterwards.
void tst_ShopPanel::catalogue_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("place");  // from the top of its column, 1 to 9
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("soft");
    // Counted from 1, like the needs column. The test subtracts 1 to reach the entry in the flag
    // arrays.
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("needs");  // the CompOwned position it needs first; 0 for none
    QTest::newRow("Internet Explorer") << "cmdSoftIE" << "fraSoft" << 1 << "Internet Explorer(50$)" << 50 << "Internet Explorer успешно установлен." << true << int(SoftItem::InternetExplorer) << 0;
    // The message cannot be built from the caption: the button says OpenOffice.org, the message
    // Open Office.org. That is why each row spells out both.
    QTest::newRow("OpenOffice.org") << "cmdOpenOffice" << "fraSoft" << 2 << "OpenOffice.org(1$)" << 1 << "Open Office.org успешно установлен." << true << int(SoftItem::OpenOffice) << 0;
    // A program that depends on hardware: its own flag lies among the soft flags, while the
    // position in the last column lies among the comp flags.
    QTest::newRow("Dialer") << "cmdDialer" << "fraSoft" << 3 << "Dialer(5$)" << 5 << "Dialer успешно установлен." << true << int(SoftItem::Dialer) << int(CompItem::Modem);
    QTest::newRow("Windows Plus") << "cmdWinPlus" << "fraSoft" << 4 << "Windows Plus2! (5$)" << 5 << "Plus! Pack успешно установлен." << true << int(SoftItem::WindowsPlus) << 0;
    QTest::newRow("Microsoft Office") << "cmdMSOffice" << "fraSoft" << 5 << "Microsoft Office (100$)" << 100 << "Microsoft Office успешно установлен." << true << int(SoftItem::MSOffice) << 0;
    QTest::newRow("Visual Basic") << "cmdVB" << "fraSoft" << 6 << "MS Visual Basic 6 + MSDN (30$)" << 30 << "Visual Basic успешно установлен." << true << int(SoftItem::VisualBasic) << 0;
    QTest::newRow("Outlook Express") << "cmdOutlook" << "fraSoft" << 7 << "Outlook Express (5$)" << 5 << "Outlook Express успешно установлен." << true << int(SoftItem::OutlookExpress) << 0;
    QTest::newRow("Inet Access For LAN") << "cmdInetForLAN" << "fraSoft" << 8 << "Inet Access For LAN (1$)" << 1 << "Inet Access успешно установлен." << true << int(SoftItem::InetForLan) << int(CompItem::NetworkCard);
    QTest::newRow("Panda Antivirus") << "cmdPANDA" << "fraSoft" << 9 << "Panda Antivirus 2007 (70$)" << 70 << "Panda Antivirus успешно установлен." << true << int(SoftItem::Antivirus) << 0;
    QTest::newRow("modem") << "Button1" << "fraComp" << 1 << "Modem 50Kбит/сек (40$)" << 40 << "Modem успешно установлен и настроен." << false << int(CompItem::Modem) << 0;
    QTest::newRow("network card") << "Button2" << "fraComp" << 2 << "Сетевая карта (90$)" << 90 << "Сетевая карта успешно установлена и настроена." << false << int(CompItem::NetworkCard) << 0;
    QTest::newRow("printer and scanner") << "Button3" << "fraComp" << 3 << "Принтер + сканнер(100$)" << 100 << "Принтер и сканнер успешно установлены и настроены." << false << int(CompItem::PrinterScanner) << 0;
    // The one row after which the level is expected to change; the test picks it out by the name
    // Button4.
    QTest::newRow("caller-ID blocker") << "Button4" << "fraComp" << 4 << "Анти АОН (500$)" << 500 << "AntiAOH успешно установлен и настроен." << false << int(CompItem::CallerIdBlocker) << 0;
    QTest::newRow("laser mouse") << "Button5" << "fraComp" << 5 << "Лазерная мышка (15$)" << 15 << "Лазерная мышка успешно установлена." << false << int(CompItem::LaserMouse) << 0;
    QTest::newRow("network hub") << "Button6" << "fraComp" << 6 << "Хаб для собственной LAN (150$)" << 150 << "Хаб успешно установлен и настроен." << false << int(CompItem::Hub) << 0;
    QTest::newRow("DVD drive") << "Button7" << "fraComp" << 7 << "DVD ROM 50x(150$)" << 150 << "DVD ROM успешно установлен и настроен." << false << int(CompItem::DvdDrive) << 0;
    QTest::newRow("hard disk") << "Button8" << "fraComp" << 8 << "Новый винт на 1000 Гб (1500$)" << 1500 << "Винт успешно установлен и настроен." << false << int(CompItem::HardDisk) << 0;
    QTest::newRow("memory") << "Button9" << "fraComp" << 9 << "Новая оперативка на 3 Гб(2000$)" << 2000 << "Оперативка успешно установлен и настроен." << false << int(CompItem::Memory) << 0;
    // clang-format on
}

void tst_ShopPanel::catalogue()
{
    QFETCH(QString, button);
    QFETCH(QString, column);
    QFETCH(int, place);
    QFETCH(QString, caption);
    QFETCH(int, price);
    QFETCH(QString, message);
    QFETCH(bool, soft);
    QFETCH(int, flag);
    QFETCH(int, needs);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    // The fetched string named button hides the method of the same name, hence the explicit this.
    Button* item = this->button(game, button);
    QVERIFY(item);
    QCOMPARE(item->parentWidget()->objectName(), column);
    // Direct children only, so that the count of nine and the places concern this column alone.
    auto siblings = item->parentWidget()->findChildren<Button*>(Qt::FindDirectChildrenOnly);
    // findChildren does not promise the order on the screen, so the buttons are sorted by height
    // before places are counted.
    std::sort(siblings.begin(), siblings.end(), [](const Button* a, const Button* b) { return a->y() < b->y(); });
    QCOMPARE(siblings.size(), 9);
    // indexOf counts from 0 and places from 1. A button that is not in the list gives -1 + 1 = 0,
    // which matches no row.
    QCOMPARE(siblings.indexOf(item) + 1, place);
    QCOMPARE(item->Caption(), caption);

    // Money is kept as text with the sign at the end, so a price of 50 becomes "50$". Having
    // exactly the price tests the limit at which a purchase is still allowed.
    fixture.state.setMoney(QString::number(price) + QLatin1Char('$'));
    // The expected flags start at zero throughout, and an owned item is marked with -1. Comparing
    // whole arrays also catches a flag set at the wrong position.
    PlayerState::OwnedFlags softAfter{};
    PlayerState::OwnedFlags compAfter{};
    if (needs != 0) {
        fixture.state.setCompOwned(needs, true);
        // The needed hardware is owned before the purchase and must still be there afterwards, so
        // it belongs in the expectation. For the Dialer that means the modem among the comp flags
        // and the Dialer among the soft ones.
        compAfter[needs - 1] = -1;
    }
    (soft ? softAfter : compAfter)[flag - 1] = -1;

    // Returns only when the wait is over and the item is installed or refused.
    item->press();

    QCOMPARE(openMessages(), QStringList{message});
    QCOMPARE(fixture.state.money(), QStringLiteral("0$"));
    QVERIFY(fixture.state.softFlags() == softAfter);
    QVERIFY(fixture.state.compFlags() == compAfter);
    QCOMPARE(fixture.state.level(),
             button == QLatin1String("Button4") ? QStringLiteral("Advanced User - 2") : QStringLiteral("Лузер - 1"));
}

void tst_ShopPanel::buysTheModemThenDialer()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    button(game, QStringLiteral("Button1"))->press();
    // A new game starts with 100$. The modem takes 40 and leaves 60; the Dialer then takes 5 and
    // leaves 55.
    QCOMPARE(fixture.state.money(), QStringLiteral("60$"));
    QCOMPARE(openMessages(), QStringList{QStringLiteral("Modem успешно установлен и настроен.")});
    QVERIFY(fixture.state.compOwned(CompItem::Modem));
    // Closed so that the next comparison sees the Dialer's message alone.
    closeMessages();

    button(game, QStringLiteral("cmdDialer"))->press();
    QCOMPARE(fixture.state.money(), QStringLiteral("55$"));
    QCOMPARE(openMessages(), QStringList{QStringLiteral("Dialer успешно установлен.")});
    QVERIFY(fixture.state.softOwned(SoftItem::Dialer));
    // The wait window must be gone and the shop usable again once the purchase is over.
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
    QVERIFY(panelNamed(game, QStringLiteral("frmMagazin"))->isEnabled());
}

void tst_ShopPanel::purchases_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("money");
    QTest::addColumn<int>("compFirst");  // CompOwned position owned beforehand; 0 for none
    QTest::addColumn<bool>("soft");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("newMoney");
    QTest::addColumn<QString>("message");
    QTest::newRow("Internet Explorer with exactly 50") << "cmdSoftIE" << "50$" << 0 << true << int(SoftItem::InternetExplorer) << "0$" << "Internet Explorer успешно установлен.";
    QTest::newRow("Dialer with exactly 5") << "cmdDialer" << "5$" << int(CompItem::Modem) << true << int(SoftItem::Dialer) << "0$" << "Dialer успешно установлен.";
    QTest::newRow("OpenOffice with 1") << "cmdOpenOffice" << "1$" << 0 << true << int(SoftItem::OpenOffice) << "0$" << "Open Office.org успешно установлен.";
    QTest::newRow("Inet Access with 1") << "cmdInetForLAN" << "1$" << int(CompItem::NetworkCard) << true << int(SoftItem::InetForLan) << "0$" << "Inet Access успешно установлен.";
    QTest::newRow("Microsoft Office, last position") << "cmdMSOffice" << "100$" << 0 << true << int(SoftItem::MSOffice) << "0$" << "Microsoft Office успешно установлен.";
    // The one row here that leaves something over: 2500 - 2000 = 500. The others spend all the
    // money.
    QTest::newRow("memory, first position") << "Button9" << "2500$" << 0 << false << int(CompItem::Memory) << "500$" << "Оперативка успешно установлен и настроен.";
    QTest::newRow("printer and scanner") << "Button3" << "100$" << 0 << false << int(CompItem::PrinterScanner) << "0$" << "Принтер и сканнер успешно установлены и настроены.";
    // clang-format on
}

void tst_ShopPanel::purchases()
{
    QFETCH(QString, button);
    QFETCH(QString, money);
    QFETCH(int, compFirst);
    QFETCH(bool, soft);
    QFETCH(int, position);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    fixture.state.setMoney(money);
    // Put in place before the click, since the Dialer and Inet Access are refused without their
    // hardware.
    if (compFirst != 0)
        fixture.state.setCompOwned(compFirst, true);

    this->button(game, button)->press();

    // QTEST compares with the named column of the current row directly, so newMoney needs no
    // QFETCH.
    QTEST(fixture.state.money(), "newMoney");
    QFETCH(QString, message);
    QCOMPARE(openMessages(), QStringList{message});
    // These lookups take the position counted from 1, unlike the arrays that catalogue() fills by
    // index.
    QVERIFY(soft ? fixture.state.softOwned(position) : fixture.state.compOwned(position));
    // Only the caller-ID blocker raises the level.
    QCOMPARE(fixture.state.level(), QStringLiteral("Лузер - 1"));
    closeMessages();

    // A second click finds the item owned and charges nothing.
    this->button(game, button)->press();
    QTEST(fixture.state.money(), "newMoney");
    // By now the money no longer covers the price (0$ in most rows, 500$ against 2000 for the
    // memory), yet the answer speaks of ownership. So ownership is looked at before money.
    QCOMPARE(openMessages(), QStringList{soft ? QStringLiteral("Эта программа уже установлена.")
                                              : QStringLiteral("Это оборудование уже установлено.")});
}

void tst_ShopPanel::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QList<int>>("softOwned");
    QTest::addColumn<QList<int>>("compOwned");
    QTest::addColumn<QString>("message");
    const QList<int> none;
    QTest::newRow("Dialer without the modem") << "cmdDialer" << "1000$" << none << none << "Сначала установите модем.";
    // Both refusals would fit here, as the Dialer is owned and the modem is missing. The answer
    // about the modem shows which check comes first.
    QTest::newRow("condition before ownership") << "cmdDialer" << "1000$" << QList<int>{SoftItem::Dialer} << none << "Сначала установите модем.";
    QTest::newRow("Inet Access without the card") << "cmdInetForLAN" << "1000$" << none << none << "Сначала установите сетевую карту.";
    // The Dialer costs 5, so 4$ is the largest whole amount that must be refused.
    QTest::newRow("Dialer one short") << "cmdDialer" << "4$" << none << QList<int>{CompItem::Modem} << "Нехватает денег!";
    QTest::newRow("OpenOffice with nothing") << "cmdOpenOffice" << "0$" << none << none << "Нехватает денег!";
    // Text that is no number counts as too little money, even for an item that costs 1.
    QTest::newRow("money that does not read") << "cmdOpenOffice" << "много" << none << none << "Нехватает денег!";
    QTest::newRow("software owned") << "cmdPANDA" << "1000$" << QList<int>{SoftItem::Antivirus} << none << "Эта программа уже установлена.";
    QTest::newRow("hardware owned") << "Button9" << "5000$" << none << QList<int>{CompItem::Memory} << "Это оборудование уже установлено.";
    // Again two refusals would fit, an owned item and an empty pocket, and ownership has to win.
    QTest::newRow("ownership before money") << "Button4" << "0$" << none << QList<int>{CompItem::CallerIdBlocker} << "Это оборудование уже установлено.";
    // clang-format on
}

void tst_ShopPanel::refusals()
{
    QFETCH(QString, button);
    QFETCH(QString, money);
    QFETCH(QList<int>, softOwned);
    QFETCH(QList<int>, compOwned);
    QFETCH(QString, message);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    fixture.state.setMoney(money);
    for (int position : softOwned)
        fixture.state.setSoftOwned(position, true);
    for (int position : compOwned)
        fixture.state.setCompOwned(position, true);
    // Taken after the row's items are set, so the comparison below shows only what the click
    // changed.
    const PlayerState::OwnedFlags soft = fixture.state.softFlags();
    const PlayerState::OwnedFlags comp = fixture.state.compFlags();
    // Counts how often the tick source has been read. An unchanged count after the click means
    // that a refusal begins no wait.
    const quint32 readsBefore = fixture.ticks.reads();

    this->button(game, button)->press();

    QCOMPARE(openMessages(), QStringList{message});
    // Compared as text, so an amount that does not read as a number must also be left exactly as
    // it was.
    QCOMPARE(fixture.state.money(), money);
    QVERIFY(fixture.state.softFlags() == soft);
    QVERIFY(fixture.state.compFlags() == comp);
    QCOMPARE(fixture.ticks.reads(), readsBefore);
}

void tst_ShopPanel::callerIdBlockerRaisesTheLevelAfterItsMessage()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    fixture.state.setMoney(QStringLiteral("600$"));
    QStringList messagesAtLevelUp;
    // Starts at true, the value the test does not want, so a handler that never ran cannot pass.
    bool ownedAtLevelUp = true;
    // The handler runs inside the signal, at the moment the state changes, which lets the test
    // look at the middle of the purchase.
    connect(&fixture.state, &PlayerState::changed, this, [&] {
        // The list also serves as a marker: once it holds a message, later changes are ignored and
        // the first sight of the new level is kept.
        if (messagesAtLevelUp.isEmpty() && fixture.state.level() != QStringLiteral("Лузер - 1")) {
            messagesAtLevelUp = openMessages();
            ownedAtLevelUp = fixture.state.compOwned(CompItem::CallerIdBlocker);
        }
    });

    button(game, QStringLiteral("Button4"))->press();

    QCOMPARE(fixture.state.level(), QStringLiteral("Advanced User - 2"));
    QCOMPARE(messagesAtLevelUp, QStringList{QStringLiteral("AntiAOH успешно установлен и настроен.")});
    // At the level step the message was already open but the item not yet owned. Code that moves
    // the flag ahead of the level would fail here.
    QVERIFY(!ownedAtLevelUp);
    QVERIFY(fixture.state.compOwned(CompItem::CallerIdBlocker));
    QCOMPARE(fixture.state.money(), QStringLiteral("100$"));
}

void tst_ShopPanel::priceComesOffTheMoneyAfterTheWait()
{
    GameFixture fixture;
    // Declared before the ticks because their callback refers to it. It is still null until
    // openGame has returned, so the callback may not run any earlier.
    GameWindow* game = nullptr;
    // Shows that the callback ran at all; without this, its checks could be skipped unnoticed.
    bool ranMidway = false;
    MidwayTicks ticks(100, [&] {
        ranMidway = true;
        QVERIFY(!panelNamed(game, QStringLiteral("frmMagazin"))->isEnabled());
        // The disabled shop takes no second click...
        button(game, QStringLiteral("cmdSoftIE"))->press();
        // The second click must vanish silently: no message now, and no Internet Explorer when the
        // purchase is over.
        QVERIFY(openMessages().isEmpty());
        // ...but the money may change and training runs a wait of its own inside this one.
        fixture.state.setMoney(QStringLiteral("1000$"));
        // A wait within a wait: the training starts and ends inside this callback while the
        // modem's purchase is still under way.
        control<Button>(panelNamed(game, QStringLiteral("frmLessons")), QStringLiteral("Button13"))->press();
        QCOMPARE(openMessages(), QStringList{GameTexts::becameComputerist});
        // The inner wait may not complete the outer purchase, so the modem is still missing at
        // this point.
        QVERIFY(!fixture.state.compOwned(CompItem::Modem));
    });
    // Replaces the fixture's own ticks and has to be in place before the game window is opened.
    fixture.context.ticks = &ticks;
    game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));

    button(game, QStringLiteral("Button1"))->press();

    QVERIFY(ranMidway);
    // 1000, less the training fee of 10, less the modem's 40.
    QCOMPARE(fixture.state.money(), QStringLiteral("950$"));
    QVERIFY(fixture.state.compOwned(CompItem::Modem));
    QVERIFY(!fixture.state.softOwned(SoftItem::InternetExplorer));
    // One message comes from the training and one from the modem; neither may replace the other.
    QCOMPARE(openMessages().size(), 2);
    QVERIFY(openMessages().contains(QStringLiteral("Modem успешно установлен и настроен.")));
    // Checked once both waits are over, so that nesting them does not leave the shop disabled.
    QVERIFY(panelNamed(game, QStringLiteral("frmMagazin"))->isEnabled());
}

void tst_ShopPanel::ownedItemsStayOwnedAfterReopening()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    fixture.state.setMoney(QStringLiteral("1000$"));
    // Buys one item from each column, so that a flag of both kinds has to pass through the save
    // file.
    button(game, QStringLiteral("cmdSoftIE"))->press();
    button(game, QStringLiteral("Button5"))->press();
    game->saveGame();
    game->leaveGame();
    // The first window has to go before the same game is opened again; otherwise its messages
    // would be counted among the new ones.
    deleteAllWindows();

    game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    const QString money = fixture.state.money();
    // 1000 less 50 for Internet Explorer and 15 for the mouse.
    QCOMPARE(money, QStringLiteral("935$"));
    button(game, QStringLiteral("cmdSoftIE"))->press();
    button(game, QStringLiteral("Button5"))->press();
    QStringList shown = openMessages();
    // Open windows come in no fixed order. The expected list is written in sorted order, so only
    // the texts are compared.
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Эта программа уже установлена."),
                                 QStringLiteral("Это оборудование уже установлено.")}));
    QCOMPARE(fixture.state.money(), money);
}

void tst_ShopPanel::aWaitWindowClosedEarlyStillEndsThePurchase()
{
    GameFixture fixture;
    // Closes the progress window in the middle of the wait, as a player might. That must neither
    // cancel the purchase nor leave it half done.
    MidwayTicks ticks(100, [] {
        for (QWidget* wait : windowsNamed(QStringLiteral("frmProgress")))
            wait->close();
    });
    fixture.context.ticks = &ticks;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdSoft"));
    fixture.state.setMoney(QStringLiteral("600$"));

    // The caller-ID blocker is the item with the most to lose: price, flag, level and message all
    // have to arrive although the window is gone.
    button(game, QStringLiteral("Button4"))->press();

    QCOMPARE(fixture.state.money(), QStringLiteral("100$"));
    QVERIFY(fixture.state.compOwned(CompItem::CallerIdBlocker));
    QCOMPARE(fixture.state.level(), QStringLiteral("Advanced User - 2"));
    QCOMPARE(openMessages(), QStringList{QStringLiteral("AntiAOH успешно установлен и настроен.")});
    // Closing the window early must not skip the step that enables the shop again.
    QVERIFY(panelNamed(game, QStringLiteral("frmMagazin"))->isEnabled());
}

// The class is declared in this .cpp file, so its generated moc code has to be included below,
// after the declaration.
QTEST_MAIN(tst_ShopPanel)
#include "tst_shop_panel.moc"

/*
 * Checks which program slots the game's desktop panel shows for a given set of owned software and
 * hardware, and what a click on a slot does. Each test opens its own game through GameFixture,
 * sets ownership in fixture.state and then calls timNagradaTick() by hand, because the slots react
 * to ownership at that tick and not at the purchase itself. showPanel() has to come before a check
 * that a slot is visible, since Qt reports a widget as visible only while its parents are. The
 * last two tests click a slot and inspect the windows that come up.
 */
#include "game_fixture.h"
#include "modal_player.h"
#include "ui/window_controls.h"

#include "controls/button.h"
#include "economy/owned_items.h"
#include "shell/message_window.h"
#include "shell/panel.h"

#include <QLabel>
#include <QTest>

class tst_DesktopPanel : public QObject {
    Q_OBJECT

private slots:
    void slotsByEquipment_data();
    void slotsByEquipment();
    void secondPurchaseShowsTheSlotWithinOneTick();
    void outlookOnlyShowsItsMessage();
    void browserRunsModallyUntilClosed();

private:
    // The helpers stay out of the private slots section, because QTest runs the functions it finds
    // there as tests.
    static Panel* desktop(GameWindow* game) { return panelNamed(game, QStringLiteral("frmDesktop")); }
    static QWidget* desktopControl(GameWindow* game, const char* name)
    {
        return control(desktop(game), QLatin1String(name));
    }
    // Only switches ownership on. Positions not in the lists keep the value the fixture gave them,
    // so two calls add up.
    static void own(PlayerState& state, const QList<int>& soft, const QList<int>& comp)
    {
        for (int position : soft)
            state.setSoftOwned(position, true);
        for (int position : comp)
            state.setCompOwned(position, true);
    }
};

void tst_DesktopPanel::slotsByEquipment_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("soft");
    QTest::addColumn<QList<int>>("comp");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("mail");
    QTest::newRow("empty desktop") << QList<int>{} << QList<int>{} << false << false;
    QTest::newRow("browser without a connection") << QList<int>{SoftItem::InternetExplorer} << QList<int>{} << false << false;
    QTest::newRow("browser over modem and Dialer") << QList<int>{SoftItem::InternetExplorer, SoftItem::Dialer} << QList<int>{CompItem::Modem} << true << false;
    QTest::newRow("browser over the network card") << QList<int>{SoftItem::InternetExplorer, SoftItem::InetForLan} << QList<int>{CompItem::NetworkCard} << true << false;
    // A connection takes a matching pair: Modem with Dialer, or NetworkCard with InetForLan. This
    // row and the next cross the pairs while both programs are owned, so a rule that accepted any
    // device with any access program would fail here.
    QTest::newRow("modem with LAN access is no connection") << QList<int>{SoftItem::InternetExplorer, SoftItem::OutlookExpress, SoftItem::InetForLan} << QList<int>{CompItem::Modem} << false << false;
    QTest::newRow("network card with Dialer is no connection") << QList<int>{SoftItem::InternetExplorer, SoftItem::OutlookExpress, SoftItem::Dialer} << QList<int>{CompItem::NetworkCard} << false << false;
    QTest::newRow("mail over modem and Dialer") << QList<int>{SoftItem::OutlookExpress, SoftItem::Dialer} << QList<int>{CompItem::Modem} << false << true;
    QTest::newRow("both over the network card") << QList<int>{SoftItem::InternetExplorer, SoftItem::OutlookExpress, SoftItem::InetForLan} << QList<int>{CompItem::NetworkCard} << true << true;
    // Both pairs are complete here, yet no slot may show, because a slot also needs its own
    // program.
    QTest::newRow("connection without programs") << QList<int>{SoftItem::Dialer, SoftItem::InetForLan} << QList<int>{CompItem::Modem, CompItem::NetworkCard} << false << false;
    // clang-format on
}

void tst_DesktopPanel::slotsByEquipment()
{
    QFETCH(QList<int>, soft);
    QFETCH(QList<int>, comp);
    QFETCH(bool, browser);
    QFETCH(bool, mail);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    own(fixture.state, soft, comp);
    // The check below uses isHidden(), which looks at the widget's own state. isVisible() would be
    // false here for a slot that was already switched on, because the desktop panel itself is not
    // showing yet.
    const char* const startSlots[] = {"imgIE", "IEStart", "imgOutlook", "OutlookStart"};
    // Nothing shows before the awards timer has looked.
    for (const char* name : startSlots)
        QVERIFY2(desktopControl(game, name)->isHidden(), name);

    // The tick runs while the main menu, not the desktop, is showing.
    game->timNagradaTick();
    // From here on isVisible() is meaningful: with the panel up, a slot's answer depends on the
    // slot alone.
    showPanel(game, QStringLiteral("cmdDesktop"));
    QVERIFY(desktop(game)->isVisible());
    QCOMPARE(desktopControl(game, "imgIE")->isVisible(), browser);
    QCOMPARE(desktopControl(game, "IEStart")->isVisible(), browser);
    QCOMPARE(desktopControl(game, "imgOutlook")->isVisible(), mail);
    QCOMPARE(desktopControl(game, "OutlookStart")->isVisible(), mail);
    // A slot that shows shows its program's picture, drawn only then.
    for (const char* name : {"imgIE", "imgOutlook"}) {
        auto* icon = static_cast<QLabel*>(desktopControl(game, name));
        if (!icon->isVisible())
            continue;
        // The size alone would also pass for a blank picture, so the pixel at (16, 16), the middle
        // of the 32 by 32 image, must not be fully transparent.
        const QImage picture = icon->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY2(picture.pixelColor(16, 16).alpha() > 0, name);
    }
    auto* hint = control<QLabel>(desktop(game), QStringLiteral("lblHint"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Если рабочий стол пуст, установите программы из магазина и они "
                                          "появяться здесь. (Не все программы появляються на рабочем столе.)"));
    QCOMPARE(desktop(game)->heading()->text(), QStringLiteral("Рабочий стол: запуск программ"));
}

void tst_DesktopPanel::secondPurchaseShowsTheSlotWithinOneTick()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    showPanel(game, QStringLiteral("cmdDesktop"));
    fixture.state.setSoftOwned(SoftItem::InternetExplorer, true);
    game->timNagradaTick();
    fixture.state.setCompOwned(CompItem::Modem, true);
    game->timNagradaTick();
    // The program and the modem are owned and two ticks have passed, but Dialer is still missing,
    // so the slot must stay hidden. Buying Dialer completes the set, and the single tick after it
    // has to be enough.
    QVERIFY(!desktopControl(game, "IEStart")->isVisible());
    fixture.state.setSoftOwned(SoftItem::Dialer, true);
    game->timNagradaTick();
    QVERIFY(desktopControl(game, "imgIE")->isVisible());
    QVERIFY(desktopControl(game, "IEStart")->isVisible());
    // Once shown, a slot stays for the life of the window.
    fixture.state.setSoftOwned(SoftItem::Dialer, false);
    game->timNagradaTick();
    QVERIFY(desktopControl(game, "IEStart")->isVisible());
}

void tst_DesktopPanel::outlookOnlyShowsItsMessage()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    own(fixture.state, {SoftItem::OutlookExpress, SoftItem::Dialer}, {CompItem::Modem});
    game->timNagradaTick();
    showPanel(game, QStringLiteral("cmdDesktop"));
    // Taken before the clicks, so that the comparison at the end shows that opening the message
    // costs nothing.
    const QString money = fixture.state.money();
    auto* outlook = static_cast<StyledButton*>(desktopControl(game, "OutlookStart"));
    QCOMPARE(outlook->Caption(), QStringLiteral("Проверить почту в Outlook"));
    // The second click comes while the first message is still open. That works only because the
    // message is not modal: a modal one would hold up the first click until it was closed. Two
    // clicks must leave two separate windows.
    click(outlook);
    click(outlook);
    const auto messages = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
    QCOMPARE(messages.size(), 2);
    for (MessageWindow* message : messages) {
        QCOMPARE(message->text(), QStringLiteral("Ненайдена библиотека msoshared.dll"));
        QVERIFY(!message->isModal());
        QCOMPARE(message->parentWidget(), game);
    }
    QVERIFY(windowsNamed(QStringLiteral("frmIE")).isEmpty());
    QCOMPARE(fixture.state.money(), money);
}

void tst_DesktopPanel::browserRunsModallyUntilClosed()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    own(fixture.state, {SoftItem::InternetExplorer, SoftItem::Dialer}, {CompItem::Modem});
    game->timNagradaTick();
    showPanel(game, QStringLiteral("cmdDesktop"));
    auto* start = static_cast<StyledButton*>(desktopControl(game, "IEStart"));
    QCOMPARE(start->Caption(), QStringLiteral("Internet Explorer"));
    // A QPointer turns null when its widget is destroyed. That is how the test can tell, after the
    // click, that the browser was deleted and not just hidden.
    QPointer<QWidget> seen;
    bool modal = false;
    ModalPlayer player;
    // The step has to be queued before the click, because the click does not return while the
    // browser is open. Modality is copied into a bool here, since the window can no longer be
    // asked afterwards.
    player.then(QStringLiteral("frmIE"), [&](QWidget* window) {
        seen = window;
        modal = window->isModal();
        window->close();
    });
    click(start);
    // The click returned only after the browser had closed, and the closed browser is gone.
    QVERIFY(modal);
    QVERIFY(seen.isNull());
    QVERIFY(windowsNamed(QStringLiteral("frmIE")).isEmpty());
}

// A class with Q_OBJECT that is declared in a .cpp needs its moc output included in that same
// .cpp, below the class.
QTEST_MAIN(tst_DesktopPanel)
#include "tst_desktop_panel.moc"

/*
 * Drives the game window's award and virus ticks by direct calls and checks what the player then
 * sees in labels, pictures and message windows. Each test opens a game from its own fixture,
 * writes money, level and owned items into the fixture's state, then calls the tick. The labels
 * are read only after a tick, or after a reopen, so the checks cover the path from state to
 * screen. Random draws are scripted through the fixture, which makes the virus outcomes exact.
 */
#include "game_fixture.h"
#include "ui/window_controls.h"

#include "economy/owned_items.h"
#include "shell/message_window.h"

#include <QLabel>
#include <QTest>

namespace {

// The whole set of nine, or all but `missing` (1 to 9).
PlayerState::OwnedFlags setOfNine(int missing = 0)
{
    PlayerState::OwnedFlags flags;
    // -1 marks an item as owned and 0 as not owned.
    flags.fill(-1);
    // `missing` counts from 1 and the flags from 0, so 5 clears index 4; 0 leaves the set whole.
    if (missing > 0)
        flags.at(missing - 1) = 0;
    return flags;
}

QString text(GameWindow* game, const char* name)
{
    return control<QLabel>(game, QLatin1String(name))->text();
}

// Qt reports a widget visible only when its ancestors are visible too, so this needs a game window
// that has been shown.
bool pictureShown(GameWindow* game, const char* name)
{
    return control<QLabel>(game, QLatin1String(name))->isVisible();
}

}  // namespace

class tst_WorldTicks : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its `_data` slot by name and runs it once for each row.
    void awards_data();
    void awards();
    void reopenedCompleteSetIsAwardedAgain();
    void moneyTooltipFollowsTheMoney();
    void viruses_data();
    void viruses();
};

void tst_WorldTicks::awards_data()
{
    // clang-format off
    QTest::addColumn<int>("compMissing");  // 0: the whole set, -1: none of it
    QTest::addColumn<int>("softMissing");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("levelAfter");
    QTest::addColumn<bool>("comp");
    QTest::addColumn<bool>("soft");
    QTest::newRow("eight hardware items") << 5 << -1 << "Лузер - 1" << "2000$" << "Лузер - 1" << false << false;
    QTest::newRow("nine hardware items") << 0 << -1 << "Лузер - 1" << "2300$" << "Advanced User - 2" << true << false;
    QTest::newRow("eight software items") << -1 << 8 << "Лузер - 1" << "2000$" << "Лузер - 1" << false << false;
    // A complete set pays 300$ and raises the level by one. The title changes with the number
    // here, while 2 and 3 share one.
    QTest::newRow("nine software items") << -1 << 0 << "Advanced User - 3" << "2300$" << "Programmer - 4" << false << true;
    // Both rewards add up: 2000 + 300 + 300 = 2600, and level 1 rises by two to 3.
    QTest::newRow("both sets in one tick") << 0 << 0 << "Лузер - 1" << "2600$" << "Advanced User - 3" << true << true;
    QTest::newRow("top level: money only") << 0 << -1 << "HACKER - 8" << "2300$" << "HACKER - 8" << true << false;
    // clang-format on
}

void tst_WorldTicks::awards()
{
    QFETCH(int, compMissing);
    QFETCH(int, softMissing);
    QFETCH(QString, level);
    QFETCH(QString, money);
    QFETCH(QString, levelAfter);
    QFETCH(bool, comp);
    QFETCH(bool, soft);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setMoney(QStringLiteral("2000$"));
    fixture.state.setLevel(level);
    // A negative value stands for an empty set, which `setOfNine` cannot express.
    fixture.state.setCompFlags(compMissing < 0 ? PlayerState::OwnedFlags{} : setOfNine(compMissing));
    fixture.state.setSoftFlags(softMissing < 0 ? PlayerState::OwnedFlags{} : setOfNine(softMissing));
    game->timNagradaTick();
    // A second tick grants nothing more.
    game->timNagradaTick();
    QCOMPARE(text(game, "lblMoney"), money);
    QCOMPARE(text(game, "lblLevel"), levelAfter);
    QCOMPARE(pictureShown(game, "NagradaComp"), comp);
    QCOMPARE(pictureShown(game, "NagradaSoft"), soft);
}

// Money and level survive the save, but the fact that a set was already rewarded does not, so the
// first tick after reopening pays again.
void tst_WorldTicks::reopenedCompleteSetIsAwardedAgain()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setMoney(QStringLiteral("2000$"));
    fixture.state.setCompFlags(setOfNine());
    game->timNagradaTick();
    QCOMPARE(text(game, "lblMoney"), QStringLiteral("2300$"));
    // Saving has to come before the windows are deleted, since the reopened game is expected to
    // show the 2300$ just earned.
    game->saveGame();
    deleteAllWindows();

    GameWindow* again = fixture.openGame();
    QCOMPARE(text(again, "lblMoney"), QStringLiteral("2300$"));
    QCOMPARE(text(again, "lblLevel"), QStringLiteral("Advanced User - 2"));
    // The picture stays hidden until a tick grants the award, even though the set is complete.
    QVERIFY(!pictureShown(again, "NagradaComp"));
    again->timNagradaTick();
    QVERIFY(pictureShown(again, "NagradaComp"));
    QCOMPARE(text(again, "lblMoney"), QStringLiteral("2600$"));
    QCOMPARE(text(again, "lblLevel"), QStringLiteral("Advanced User - 3"));
}

void tst_WorldTicks::moneyTooltipFollowsTheMoney()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    // The largest 32-bit signed value, set after the window opened, so the tick has to bring it to
    // the tooltip.
    fixture.state.setMoney(QStringLiteral("2147483647$"));
    game->timNagradaTick();
    QCOMPARE(moneyLabel(game)->toolTip(), QStringLiteral("2147483647$"));
}

void tst_WorldTicks::viruses_data()
{
    // clang-format off
    QTest::addColumn<QString>("money");
    QTest::addColumn<QList<int>>("soft");
    QTest::addColumn<QList<int>>("comp");
    QTest::addColumn<QList<double>>("draws");  // the strike draw, then the loss draw
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<int>("stolen");  // -1: no attack
    // Dialer goes with the modem and InetForLan with the network card; the rows that mix the pairs
    // count as offline.
    const QList<int> dialer{SoftItem::Dialer};
    const QList<int> modem{CompItem::Modem};
    // 0.6 makes 3 of 0..5, the striking value.
    QTest::newRow("50$ is never touched") << "50$" << dialer << modem << QList<double>{0.6, 0.999} << "50$" << -1;
    // A quarter of 51 is 12.75, rounded to 13; the draw gives 0.999 * 13 = 12.987, again 13,
    // leaving 38$.
    QTest::newRow("51$: ceiling 13") << "51$" << dialer << modem << QList<double>{0.6, 0.999} << "38$" << 13;
    QTest::newRow("1000$: ceiling 250") << "1000$" << dialer << modem << QList<double>{0.6, 0.999} << "750$" << 250;
    // A loss of 0 is still an attack with a message, which is why "no attack" needs -1.
    QTest::newRow("loss 0 still tells") << "1000$" << dialer << modem << QList<double>{0.6, 0.0} << "1000$" << 0;
    // Half of the ceiling 250 is 125, so 875$ remain.
    QTest::newRow("over the network card") << "1000$" << QList<int>{SoftItem::InetForLan} << QList<int>{CompItem::NetworkCard} << QList<double>{0.6, 0.5} << "875$" << 125;
    // 0.5 * 5 = 2.5, a tie that rounding to even takes to 2; in the next row 0.7 * 5 = 3.5 goes to
    // 4. Rounding halves up would turn this row into a strike.
    QTest::newRow("2.5 goes to the even 2: no strike") << "1000$" << dialer << modem << QList<double>{0.5, 0.999} << "1000$" << -1;
    QTest::newRow("3.5 goes to the even 4: no strike") << "1000$" << dialer << modem << QList<double>{0.7, 0.999} << "1000$" << -1;
    QTest::newRow("antivirus") << "1000$" << QList<int>{SoftItem::Dialer, SoftItem::Antivirus} << modem << QList<double>{0.6, 0.999} << "1000$" << -1;
    QTest::newRow("offline") << "1000$" << QList<int>{} << QList<int>{} << QList<double>{0.6, 0.999} << "1000$" << -1;
    QTest::newRow("network card with Dialer") << "1000$" << dialer << QList<int>{CompItem::NetworkCard} << QList<double>{0.6, 0.999} << "1000$" << -1;
    QTest::newRow("modem with LAN access") << "1000$" << QList<int>{SoftItem::InetForLan} << modem << QList<double>{0.6, 0.999} << "1000$" << -1;
    // clang-format on
}

void tst_WorldTicks::viruses()
{
    QFETCH(QString, money);
    QFETCH(QList<int>, soft);
    QFETCH(QList<int>, comp);
    QFETCH(QList<double>, draws);
    QFETCH(QString, moneyAfter);
    QFETCH(int, stolen);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setMoney(money);
    // The bank balance must come through unchanged, as the virus takes only the money in hand.
    fixture.state.setBank(QStringLiteral("5000"));
    for (int position : soft)
        fixture.state.setSoftOwned(position, true);
    for (int position : comp)
        fixture.state.setCompOwned(position, true);
    // The values are consumed in order, so the strike draw must stand before the loss draw.
    fixture.random.setValues(draws);
    game->timVirTick();
    QCOMPARE(text(game, "lblMoney"), moneyAfter);
    QCOMPARE(fixture.state.bank(), QStringLiteral("5000"));
    const auto messages = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
    // Leaves before `first()`, which must not be called on an empty list.
    if (stolen < 0) {
        QVERIFY(messages.isEmpty());
        return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(
        messages.first()->text(),
        QStringLiteral("Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено %1.").arg(stolen));
    // The message must not block the game window while it is open.
    QVERIFY(!messages.first()->isModal());
}

// Supplies a `main` with the application object that widgets need. The moc file is included below
// because the `Q_OBJECT` class is defined in this source file.
QTEST_MAIN(tst_WorldTicks)
#include "tst_world_ticks.moc"

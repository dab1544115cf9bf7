/*
 * Checks what one Awards tick does to a player's money, level and award flags, and which desktop
 * programs are ready for use. Each test builds its own PlayerState, sets the owned items, calls
 * the rule directly and compares the state afterwards, so no test depends on another. The data
 * tables feed the test function of the same name, one row per run.
 */
#include "economy/owned_items.h"
#include "shell/player_state.h"
#include "world/awards.h"
#include "world/connection.h"

#include <QTest>

namespace {

// Owned flags with one gap. Positions count from 1, so missing = 4 clears index 3, while 0 leaves
// the whole set owned.
PlayerState::OwnedFlags allBut(int missing)
{
    PlayerState::OwnedFlags flags;
    // Fills every slot first, because the array is declared without initial values; -1 stands for
    // owned and 0 for not owned.
    flags.fill(-1);
    if (missing > 0)
        flags.at(missing - 1) = 0;
    return flags;
}

}  // namespace

class tst_Awards : public QObject {
    Q_OBJECT

private slots:
    void moneyTipFollowsTheMoney();
    void awards_data();
    void awards();
    void eachAwardIsGrantedOnce();
    void moneyThatDoesNotConvertStillAwards();
    void desktopSlots_data();
    void desktopSlots();
};

// The amount is far past 32 bits, so the tip has to come from the money text itself and not from a
// converted number.
void tst_Awards::moneyTipFollowsTheMoney()
{
    PlayerState state;
    state.setMoney(QStringLiteral("123456789012$"));
    Awards::tick(state);
    QCOMPARE(state.moneyTip(), QStringLiteral("123456789012$"));
}

// Each completed set pays 300 and lifts the level by one. Both sets in one tick give 2000 + 300 +
// 300 = 2600 and move level 1 to level 3.
void tst_Awards::awards_data()
{
    // clang-format off
    QTest::addColumn<int>("compMissing");  // 0: the whole set owned
    QTest::addColumn<int>("softMissing");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("compAward");
    QTest::addColumn<bool>("softAward");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("levelAfter");
    QTest::newRow("eight of nine") << 4 << 9 << "Лузер - 1" << false << false << "2000$" << "Лузер - 1";
    QTest::newRow("memory missing") << 1 << 9 << "Лузер - 1" << false << false << "2000$" << "Лузер - 1";
    // Position 9 stays missing from the software, so only the hardware award can explain the
    // change.
    QTest::newRow("hardware set") << 0 << 9 << "Лузер - 1" << true << false << "2300$" << "Advanced User - 2";
    QTest::newRow("software set") << 9 << 0 << "Лузер - 1" << false << true << "2300$" << "Advanced User - 2";
    QTest::newRow("both in one tick") << 0 << 0 << "Лузер - 1" << true << true << "2600$" << "Advanced User - 3";
    // The level has nowhere to rise, yet the 300 is still paid.
    QTest::newRow("top level still pays") << 0 << 9 << "HACKER - 8" << true << false << "2300$" << "HACKER - 8";
    // clang-format on
}

void tst_Awards::awards()
{
    QFETCH(int, compMissing);
    QFETCH(int, softMissing);
    QFETCH(QString, level);
    QFETCH(bool, compAward);
    QFETCH(bool, softAward);
    QFETCH(QString, money);
    QFETCH(QString, levelAfter);
    PlayerState state;
    state.setMoney(QStringLiteral("2000$"));
    state.setLevel(level);
    state.setCompFlags(allBut(compMissing));
    state.setSoftFlags(allBut(softMissing));
    Awards::tick(state);
    QCOMPARE(state.compAward(), compAward);
    QCOMPARE(state.softAward(), softAward);
    QCOMPARE(state.money(), money);
    QCOMPARE(state.level(), levelAfter);
}

// The second tick finds the set still complete but must pay nothing: 300 and level 2 show one
// award, where a repeated one would give 600.
void tst_Awards::eachAwardIsGrantedOnce()
{
    PlayerState state;
    state.setMoney(QStringLiteral("0$"));
    state.setCompFlags(allBut(0));
    Awards::tick(state);
    Awards::tick(state);
    QCOMPARE(state.money(), QStringLiteral("300$"));
    QCOMPARE(state.level(), QStringLiteral("Advanced User - 2"));

    // A reopened game hides the pictures, so the complete set is awarded again.
    state.resetTexts();
    // Starting from 0 again makes the 300 below prove exactly one fresh award.
    state.setMoney(QStringLiteral("0$"));
    Awards::tick(state);
    QVERIFY(state.compAward());
    QCOMPARE(state.money(), QStringLiteral("300$"));
}

// A pocket that is no number cannot take the 300 and keeps its text, but the award flag and the
// new level must not depend on that payment.
void tst_Awards::moneyThatDoesNotConvertStillAwards()
{
    PlayerState state;
    state.setMoney(QStringLiteral("x"));
    state.setSoftFlags(allBut(0));
    Awards::tick(state);
    QVERIFY(state.softAward());
    QCOMPARE(state.money(), QStringLiteral("x"));
    QCOMPARE(state.level(), QStringLiteral("Advanced User - 2"));
}

// A connection needs a matching pair: modem with Dialer, or network card with InetForLan. The
// crossed pairs stay offline although two parts are owned. Each program then needs both the
// connection and its own software.
void tst_Awards::desktopSlots_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("soft");
    QTest::addColumn<QList<int>>("comp");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("mail");
    QTest::newRow("IE without connection") << QList<int>{SoftItem::InternetExplorer, SoftItem::OutlookExpress} << QList<int>{} << false << false << false;
    QTest::newRow("IE over modem and Dialer") << QList<int>{SoftItem::InternetExplorer, SoftItem::Dialer} << QList<int>{CompItem::Modem} << true << true << false;
    QTest::newRow("Outlook over LAN") << QList<int>{SoftItem::OutlookExpress, SoftItem::InetForLan} << QList<int>{CompItem::NetworkCard} << true << false << true;
    QTest::newRow("network card with Dialer") << QList<int>{SoftItem::InternetExplorer, SoftItem::Dialer, SoftItem::OutlookExpress} << QList<int>{CompItem::NetworkCard} << false << false << false;
    QTest::newRow("modem with Inet Access") << QList<int>{SoftItem::InternetExplorer, SoftItem::OutlookExpress, SoftItem::InetForLan} << QList<int>{CompItem::Modem} << false << false << false;
    QTest::newRow("online without programs") << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << true << false << false;
    // clang-format on
}

void tst_Awards::desktopSlots()
{
    QFETCH(QList<int>, soft);
    QFETCH(QList<int>, comp);
    QFETCH(bool, online);
    QFETCH(bool, browser);
    QFETCH(bool, mail);
    PlayerState state;
    for (int position : soft)
        state.setSoftOwned(position, true);
    for (int position : comp)
        state.setCompOwned(position, true);
    // Checked before the slots, so a wrong connection rule fails here and is not mistaken for a
    // wrong slot rule.
    QCOMPARE(Connection::isOnline(state), online);
    QCOMPARE(Awards::browserSlotReady(state), browser);
    QCOMPARE(Awards::mailSlotReady(state), mail);
}

QTEST_APPLESS_MAIN(tst_Awards)
#include "tst_awards.moc"

/*
 * Runs the daily settlement, Settlement::Zarplata, on a fresh PlayerState and compares the bank
 * and money texts it leaves. One call first adds interest to the bank, then pays the wage stated
 * in the job text, or a drawn wage for the hacker job. The tables pin the limits and the rounding
 * of both steps, and the last test shows that a step that fails leaves its text as it was and
 * keeps later steps from running. ScriptedRandom replaces chance, so a test can choose the draws
 * and count them.
 */
#include "economy/settlement.h"
#include "shell/player_state.h"
#include "shell/random_source.h"

#include <QTest>

class tst_Settlement : public QObject {
    Q_OBJECT

private slots:
    void interest_data();
    void interest();
    void statedWage_data();
    void statedWage();
    void hackerWage_data();
    void hackerWage();
    void hackerWageIsDrawnEachDay();
    void stopsAtFirstFailedStep_data();
    void stopsAtFirstFailedStep();
};

void tst_Settlement::interest_data()
{
    // clang-format off
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("after");
    QTest::newRow("0 earns none") << "0" << "0";
    // The lower limit is strict: 1% of 100 would be 1, yet 100 earns nothing, while 101 earns
    // 1.01, rounded to 1.
    QTest::newRow("100 earns none") << "100" << "100";
    QTest::newRow("101 earns 1") << "101" << "102";
    QTest::newRow("150: 1.5 rounds up to 2") << "150" << "152";
    // Halves go to the even neighbour, so 2.5 becomes 2 here although 1.5 became 2 in the row
    // above.
    QTest::newRow("250: 2.5 rounds down to 2") << "250" << "252";
    QTest::newRow("999999 earns 10000") << "999999" << "1009999";
    // The upper limit is strict too: 999999 still earns 9999.99, rounded to 10000, and one more
    // earns nothing.
    QTest::newRow("1000000 earns none") << "1000000" << "1000000";
    QTest::newRow("negative earns none") << "-500" << "-500";
    // clang-format on
}

void tst_Settlement::interest()
{
    QFETCH(QString, bank);
    QFETCH(QString, after);
    PlayerState state;
    state.setBank(bank);
    ScriptedRandom random;
    Settlement::Zarplata(state, random);
    QCOMPARE(state.bank(), after);
    // Neither job nor money is set here, so 103$ comes from PlayerState's own starting values plus
    // one wage. It also shows that the wage is paid on rows where the bank earns nothing.
    QCOMPARE(state.money(), QStringLiteral("103$"));
}

void tst_Settlement::statedWage_data()
{
    // clang-format off
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("after");
    QTest::newRow("locksmith") << "3$ в день, слесарь" << "100$" << "103$";
    QTest::newRow("sysadmin") << "70$ в день, програм." << "30$" << "100$";
    // The sign of the money is dropped before the wage is added: 20 + 15 = 35, not -20 + 15 = -5.
    QTest::newRow("pocket magnitude") << "15$ в день, компьют." << "-20$" << "35$";
    // 101 + 2.5 = 103.5 rounds to 104; rounding the wage first would give 2 and end at 103.
    QTest::newRow("fraction added before rounding") << "2.5$ в день" << "101$" << "104$";
    // The sum, 2147483670, is above the 32-bit signed maximum, so the money stops at that maximum
    // and does not wrap round.
    QTest::newRow("saturates at the top") << "70$ в день, програм." << "2147483600$" << "2147483647$";
    // clang-format on
}

void tst_Settlement::statedWage()
{
    QFETCH(QString, job);
    QFETCH(QString, money);
    QFETCH(QString, after);
    PlayerState state;
    state.setJob(job);
    state.setMoney(money);
    ScriptedRandom random;
    Settlement::Zarplata(state, random);
    QCOMPARE(state.money(), after);
    QCOMPARE(random.draws(), 0);
}

void tst_Settlement::hackerWage_data()
{
    QTest::addColumn<qint32>("draw");
    QTest::addColumn<qint32>("wage");
    QTest::newRow("0") << 0 << 150;
    QTest::newRow("45") << 45 << 150;
    QTest::newRow("89") << 89 << 150;
    // The bands leave out their ends: a draw between 90 and 130 pays 170, but one exactly on 90,
    // 130, 150, 190 or 300 matches no band and pays 290.
    QTest::newRow("90 exactly") << 90 << 290;
    QTest::newRow("91") << 91 << 170;
    QTest::newRow("100") << 100 << 170;
    QTest::newRow("129") << 129 << 170;
    QTest::newRow("130 exactly") << 130 << 290;
    QTest::newRow("140") << 140 << 200;
    QTest::newRow("150 exactly") << 150 << 290;
    QTest::newRow("189") << 189 << 250;
    QTest::newRow("190 exactly") << 190 << 290;
    QTest::newRow("250") << 250 << 300;
    QTest::newRow("299") << 299 << 300;
    QTest::newRow("300 exactly") << 300 << 290;
}

void tst_Settlement::hackerWage()
{
    QFETCH(qint32, draw);
    QFETCH(qint32, wage);
    QCOMPARE(Settlement::hackerWage(draw), wage);
}

void tst_Settlement::hackerWageIsDrawnEachDay()
{
    PlayerState state;
    state.setJob(QStringLiteral("~200$ в день, хакер"));
    state.setMoney(QStringLiteral("0$"));
    // 0.15 * 300 = 45, 0.3 * 300 = 90 (the boundary), 0.999 * 300 = 299.7 -> 300.
    ScriptedRandom random({0.15, 0.3, 0.999});
    // The wages add up as 0 + 150 = 150, then + 290 = 440, then + 290 = 730; the last draw pays
    // 290, not 300, because it is rounded onto the boundary first.
    Settlement::Zarplata(state, random);
    QCOMPARE(state.money(), QStringLiteral("150$"));
    Settlement::Zarplata(state, random);
    QCOMPARE(state.money(), QStringLiteral("440$"));
    Settlement::Zarplata(state, random);
    QCOMPARE(state.money(), QStringLiteral("730$"));
    QCOMPARE(random.draws(), 3);
}

void tst_Settlement::stopsAtFirstFailedStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("bankAfter");
    QTest::addColumn<QString>("moneyAfter");
    QTest::newRow("bad bank: no interest, no wage") << "12a" << "3$ в день, слесарь" << "100$" << "12a" << "100$";
    // The bank is written before the money is read, so the interest of 2 stays even though the
    // wage cannot be paid.
    QTest::newRow("bad money: interest paid, money kept") << "200" << "3$ в день, слесарь" << "abc$" << "202" << "abc$";
    QTest::newRow("bad hacker money: interest paid, money kept") << "200" << "~200$ в день, хакер" << "$" << "202" << "$";
    QTest::newRow("bad wage part: interest paid, money kept") << "200" << "три$ в день" << "100$" << "202" << "100$";
    QTest::newRow("empty job: interest paid, money kept") << "200" << "" << "100$" << "202" << "100$";
    // clang-format on
}

void tst_Settlement::stopsAtFirstFailedStep()
{
    QFETCH(QString, bank);
    QFETCH(QString, job);
    QFETCH(QString, money);
    QFETCH(QString, bankAfter);
    QFETCH(QString, moneyAfter);
    PlayerState state;
    state.setBank(bank);
    state.setJob(job);
    state.setMoney(money);
    ScriptedRandom random;
    Settlement::Zarplata(state, random);
    QCOMPARE(state.bank(), bankAfter);
    QCOMPARE(state.money(), moneyAfter);
}

QTEST_APPLESS_MAIN(tst_Settlement)
#include "tst_settlement.moc"

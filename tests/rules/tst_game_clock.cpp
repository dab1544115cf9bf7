/*
 * Pins down the game's clock, which lives in one text tag of time and date and moves in uneven
 * jumps instead of seconds. The accessors cut the tag into its fields, To2 pads them, and
 * tickClock turns one tag into the next, together with the date to show and whether a payday fell
 * on that step. The last test chains ticks through a whole day, feeding each result into the next
 * call.
 */
#include "world/game_clock.h"

#include <QTest>

class tst_GameClock : public QObject {
    Q_OBJECT

private slots:
    void accessors_data();
    void accessors();
    void to2();
    void tick_data();
    void tick();
    void oneDayIs96TicksAndOnePayday();
};

void tst_GameClock::accessors_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("fields");
    // The day comes back as "1", not "01": the accessors return the text as it stands and leave
    // padding to others.
    QTest::newRow("default") << "09:30:30 1.07.07" << QStringList{"09", "30", "30", "1", "07", "07"};
    QTest::newRow("three-digit year") << "00:00:00 01.01.100" << QStringList{"00", "00", "00", "01", "01", "100"};
    // Without a separator the whole text lands in the hour and the other fields are empty.
    QTest::newRow("no separators") << "garbage" << QStringList{"garbage", "", "", "", "", ""};
    QTest::newRow("empty") << "" << QStringList{"", "", "", "", "", ""};
    QTest::newRow("no date") << "09:30:30" << QStringList{"09", "30", "30", "", "", ""};
}

void tst_GameClock::accessors()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, fields);
    const QStringList read{GameClock::mHour(tag), GameClock::mMinute(tag), GameClock::mSecond(tag),
                           GameClock::mDay(tag),  GameClock::mMonth(tag),  GameClock::mYear(tag)};
    QCOMPARE(read, fields);
}

void tst_GameClock::to2()
{
    QString ho = "9", mi = "", se = "59", da = "1", mo = "007", year = "100";
    // To2 changes its arguments in place. A single zero goes before a text shorter than two
    // characters, so "9" becomes "09" but an empty one only "0"; longer texts such as "007" stay
    // as they are.
    GameClock::To2(ho, mi, se, da, mo, year);
    QCOMPARE(QStringList({ho, mi, se, da, mo, year}), QStringList({"09", "0", "59", "01", "007", "100"}));
}

void tst_GameClock::tick_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("payday");
    QTest::newRow("default pads the day") << "09:30:30 1.07.07" << "09:30:59 01.07.07" << "01.07.07" << false;
    // An hour passes in jumps: second to 59, then minute to 59 with second 0, then second to 59
    // again, then the next hour.
    QTest::newRow("second rolls, minute jumps") << "09:30:59 01.07.07" << "09:59:00 01.07.07" << "01.07.07" << false;
    QTest::newRow("second jumps") << "09:59:00 01.07.07" << "09:59:59 01.07.07" << "01.07.07" << false;
    QTest::newRow("next hour") << "09:59:59 01.07.07" << "10:00:00 01.07.07" << "01.07.07" << false;
    QTest::newRow("next day") << "23:59:59 28.03.07" << "00:00:00 29.03.07" << "29.03.07" << true;
    // The calendar has months of 29 days and years of 11 months, so 29.10 is followed by 01.11 and
    // 29.11 by the new year.
    QTest::newRow("month 11 exists") << "23:59:59 29.10.07" << "00:00:00 01.11.07" << "01.11.07" << true;
    QTest::newRow("next year") << "23:59:59 29.11.07" << "00:00:00 01.01.08" << "01.01.08" << true;
    // The year is a plain number that grows from 99 to 100 and is not cut back to two digits.
    QTest::newRow("three-digit year") << "23:59:59 29.11.99" << "00:00:00 01.01.100" << "01.01.100" << true;
    QTest::newRow("day above 29 carried on") << "10:30:30 35.03.07" << "10:30:59 35.03.07" << "35.03.07" << false;
    // The limit is tested as "29 or more", not "equal to 29"; otherwise day 35 would go on to 36.
    QTest::newRow("day above 29 rolls over") << "23:59:59 35.03.07" << "00:00:00 01.04.07" << "01.04.07" << true;
    QTest::newRow("month above 11 rolls over") << "23:59:59 29.15.07" << "00:00:00 01.01.08" << "01.01.08" << true;
    // A month above 11 is corrected only when the month itself ends, so day 3 simply becomes day
    // 4.
    QTest::newRow("month above 11 carried on") << "23:59:59 03.15.07" << "00:00:00 04.15.07" << "04.15.07" << true;
    QTest::newRow("unpadded fields are read as numbers") << "9:5:7 3.4.5" << "09:05:59 03.04.05" << "03.04.05" << false;
    // Fields that are not numbers count as 0, and the tick then moves the second from 0 to 59.
    QTest::newRow("garbage becomes midnight of day 0") << "garbage" << "00:00:59 00.00.00" << "00.00.00" << false;
    QTest::newRow("bad field alone becomes 0") << "09:30:30 xx.07.07" << "09:30:59 00.07.07" << "00.07.07" << false;
    QTest::newRow("day 0 goes on to day 1") << "23:59:59 00.07.07" << "00:00:00 01.07.07" << "01.07.07" << true;
    // clang-format on
}

void tst_GameClock::tick()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, shown);
    QFETCH(bool, payday);
    const GameClock::ClockTick tick = GameClock::tickClock(before);
    QCOMPARE(tick.tag, after);
    QCOMPARE(tick.dateShown, shown);
    QCOMPARE(tick.payday, payday);
}

void tst_GameClock::oneDayIs96TicksAndOnePayday()
{
    QString tag = QStringLiteral("00:00:00 01.01.07");
    int paydays = 0;
    int ticks = 0;
    // The limit on ticks ends the loop if the clock should miss the awaited tag, so the test fails
    // instead of hanging.
    while (tag != QStringLiteral("00:00:00 02.01.07") && ticks < 1000) {
        const GameClock::ClockTick tick = GameClock::tickClock(tag);
        tag = tick.tag;
        paydays += tick.payday ? 1 : 0;
        ++ticks;
    }
    // Each hour from 00:00 takes 4 ticks (00:59, 59:00, 59:59, next hour), and 24 * 4 = 96. The
    // payday comes with the last one, which changes the day.
    QCOMPARE(ticks, 96);
    QCOMPARE(paydays, 1);
}

QTEST_APPLESS_MAIN(tst_GameClock)
#include "tst_game_clock.moc"

#pragma once

#include <QString>

// The game calendar: "hh:mm:ss d.m.y" with 29 days a month and 11 months a year,
// advanced by one tick of the clock timer at a time.
namespace GameClock {

// The six fields of a date-time text as texts, leading zeros kept. A field starts
// after its opening separator (empty when the text has none) and runs to its closing
// separator (to the end when the text has none).
QString mHour(const QString& sDate);
QString mMinute(const QString& sDate);
QString mSecond(const QString& sDate);
QString mDay(const QString& sDate);
QString mMonth(const QString& sDate);
QString mYear(const QString& sDate);

// Puts one "0" in front of each field shorter than two characters.
void To2(QString& Ho, QString& Mi, QString& Se, QString& Da, QString& Mo, QString& Year1);

struct ClockTick {
    QString tag;          // the new date-time text
    QString dateShown;    // day "." month "." year of the new text
    bool payday = false;  // a day has ended: the settlement runs once
};

// One tick. A field that does not read as a whole number counts as 0 and is written
// as "00", so a damaged text becomes a well-formed one and the calendar goes on.
ClockTick tickClock(const QString& tag);

}  // namespace GameClock

#include "world/game_clock.h"

#include "economy/money.h"

#include <algorithm>

namespace GameClock {

namespace {

// The text from `from` up to the next `closing` at or after it, or to the end; empty
// when `from` is -1 (the opening separator is missing).
QString fieldFrom(const QString& text, qsizetype from, QChar closing)
{
    if (from < 0)
        return {};
    const qsizetype end = text.indexOf(closing, from);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

// Just past the n-th (from 1) occurrence of c, or -1.
qsizetype after(const QString& text, QChar c, int n)
{
    qsizetype at = -1;
    for (int i = 0; i < n; ++i) {
        at = text.indexOf(c, at + 1);
        if (at < 0)
            return -1;
    }
    return at + 1;
}

// The calendar's limits: a second or a minute up to 58 jumps to 59, an hour up to 22 or
// a day up to 28 goes up by one, and so does a month up to 10; past each the field rolls
// over, so every month has 29 days and every year 11 months.
constexpr qint64 kLastJumpingSecond = 58;
constexpr qint64 kLastJumpingMinute = 58;
constexpr qint64 kJumpTarget = 59;
constexpr qint64 kLastRisingHour = 22;
constexpr qint64 kLastRisingDay = 28;
constexpr qint64 kLastRisingMonth = 10;

const QChar kColon = QLatin1Char(':');
const QChar kBlank = QLatin1Char(' ');
const QChar kDot = QLatin1Char('.');

bool isPlainDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A field with its number. A field that is no whole number from 0 up becomes 0, and one
// written in another number form (blanks, a sign, a fraction, an exponent) is written
// back in plain digits, so that the text the tick writes always follows the format.
struct Field {
    explicit Field(const QString& fieldText)
    {
        const std::optional<qint32> number = Money::toWhole(fieldText);
        value = number && *number >= 0 ? *number : 0;
        text = number && isPlainDigits(fieldText) ? fieldText : QString::number(value);
    }
    void set(qint64 newValue) { text = QString::number(newValue); }
    QString text;
    qint64 value = 0;
};

}  // namespace

QString mHour(const QString& sDate)
{
    return fieldFrom(sDate, 0, kColon);
}
QString mMinute(const QString& sDate)
{
    return fieldFrom(sDate, after(sDate, kColon, 1), kColon);
}
QString mSecond(const QString& sDate)
{
    return fieldFrom(sDate, after(sDate, kColon, 2), kBlank);
}
QString mDay(const QString& sDate)
{
    return fieldFrom(sDate, after(sDate, kBlank, 1), kDot);
}
QString mMonth(const QString& sDate)
{
    return fieldFrom(sDate, after(sDate, kDot, 1), kDot);
}
QString mYear(const QString& sDate)
{
    const qsizetype from = after(sDate, kDot, 2);
    return from < 0 ? QString() : sDate.mid(from);
}

void To2(QString& Ho, QString& Mi, QString& Se, QString& Da, QString& Mo, QString& Year1)
{
    for (QString* field : {&Ho, &Mi, &Se, &Da, &Mo, &Year1}) {
        if (field->size() < 2)
            field->prepend(QLatin1Char('0'));
    }
}

ClockTick tickClock(const QString& tag)
{
    Field hour(mHour(tag));
    Field minute(mMinute(tag));
    Field second(mSecond(tag));
    Field day(mDay(tag));
    Field month(mMonth(tag));
    Field year(mYear(tag));
    bool payday = false;

    // Seconds and minutes jump straight to 59 and roll over on the next tick, so a game
    // hour is four ticks.
    if (second.value <= kLastJumpingSecond) {
        second.set(kJumpTarget);
    } else {
        second.set(0);
        if (minute.value <= kLastJumpingMinute) {
            minute.set(kJumpTarget);
        } else {
            minute.set(0);
            if (hour.value <= kLastRisingHour) {
                hour.set(hour.value + 1);
            } else {
                hour.set(0);
                payday = true;
                if (day.value <= kLastRisingDay) {
                    day.set(day.value + 1);
                } else {
                    day.set(1);
                    if (month.value <= kLastRisingMonth) {
                        month.set(month.value + 1);
                    } else {
                        month.set(1);
                        year.set(year.value + 1);
                    }
                }
            }
        }
    }

    To2(hour.text, minute.text, second.text, day.text, month.text, year.text);
    ClockTick tick;
    tick.tag = hour.text + kColon + minute.text + kColon + second.text + kBlank + day.text + kDot + month.text + kDot
               + year.text;
    tick.dateShown = mDay(tick.tag) + kDot + mMonth(tick.tag) + kDot + mYear(tick.tag);
    tick.payday = payday;
    return tick;
}

}  // namespace GameClock

/*
 * Turns the job's text into wages that can be compared and paid. The wage part is cut off first,
 * then read as a number or ranked, with the drawn wage as infinity.
 */
#include "economy/job_text.h"

#include "economy/money.h"
#include "shell/player_state.h"

#include <limits>

namespace JobText {

namespace {

const QString kDrawnWage = QStringLiteral("~200");

}  // namespace

QString wagePart(const PlayerState& state)
{
    return state.job().section(QLatin1Char('$'), 0, 0);
}

std::optional<double> numericWage(const QString& part)
{
    if (!Money::isNumber(part))
        return std::nullopt;
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> rank(const QString& part)
{
    if (part == kDrawnWage)
        return std::numeric_limits<double>::infinity();
    return numericWage(part);
}

std::partial_ordering compareWage(const PlayerState& state, const QString& part)
{
    const std::optional<double> held = rank(wagePart(state));
    const std::optional<double> other = rank(part);
    if (!held || !other)
        return std::partial_ordering::unordered;
    // Infinity equals itself: a held "~200" is equivalent to "~200" and greater than "70".
    return *held <=> *other;
}

DailyWage dailyWage(const PlayerState& state)
{
    // The first character alone decides here, whatever follows it, while rank accepts only the
    // exact "~200".
    if (state.job().startsWith(QLatin1Char('~')))
        return {DailyWage::Kind::Drawn, 0};
    if (const std::optional<double> stated = numericWage(wagePart(state)))
        return {DailyWage::Kind::Stated, *stated};
    return {};
}

bool holds(const PlayerState& state, const QString& job)
{
    return state.job() == job;
}

}  // namespace JobText

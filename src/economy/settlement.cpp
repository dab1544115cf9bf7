/*
 * Pays bank interest first and then the wage into the pocket. The wage comes from the job text: a
 * leading "~" means a random sum picked by hackerWage, otherwise the number before the "$" is
 * paid, and a text without one pays nothing.
 */
#include "economy/settlement.h"

#include "economy/jobs.h"
#include "economy/money.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/rounding.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Settlement {

namespace {

// Interest is paid on balances from 101 to 999999 only.
bool payInterest(PlayerState& state)
{
    const std::optional<qint32> above = Money::ReadBank(state.bank());
    if (!above)
        return false;
    if (*above <= 100)
        return true;
    const std::optional<qint32> below = Money::ReadBank(state.bank());
    if (!below)
        return false;
    if (*below >= 1000000)
        return true;
    // One percent, rounded half to even: 250 gives 2.5, so 2 is added and the bank reads "252".
    const std::optional<qint32> interest = Money::toWhole(*below / 100.0);
    if (!interest)
        return false;
    state.setBank(Money::WriteBank(qint64(Money::ToCeloe(*interest)) + *below));
    return true;
}

// The wage is added in floating point, so a fractional wage text still pays.
void payWage(PlayerState& state, double wage)
{
    const std::optional<qint32> pocket = Money::ReadMoney(state.money());
    if (!pocket)
        return;
    const double sum = roundHalfEven(Money::ToCeloe(*pocket) + wage);
    // The clamp must precede the cast, since converting a double beyond the qint64 range is
    // undefined.
    const double clamped = std::clamp(sum, double(std::numeric_limits<qint32>::min()),
                                      double(std::numeric_limits<qint32>::max()));
    state.setMoney(Money::WriteMoney(static_cast<qint64>(clamped)));
}

}  // namespace

qint32 hackerWage(qint32 draw)
{
    if (draw < 90)
        return 150;
    if (draw > 90 && draw < 130)
        return 170;
    if (draw > 130 && draw < 150)
        return 200;
    if (draw > 150 && draw < 190)
        return 250;
    if (draw > 190 && draw < 300)
        return 300;
    // Draws of exactly 90, 130, 150, 190 and 300 fit no range above and earn 290.
    return 290;
}

void Zarplata(PlayerState& state, RandomSource& random)
{
    // An unreadable bank text stops the wage too; a balance outside the interest range returns
    // true, so the wage is still paid.
    if (!payInterest(state))
        return;
    if (state.job().startsWith(QLatin1Char('~'))) {
        payWage(state, hackerWage(Money::drawWhole(random, 300)));
        return;
    }
    if (const std::optional<double> wage = Jobs::numericWage(Jobs::wagePart(state.job())))
        payWage(state, *wage);
}

}  // namespace Settlement

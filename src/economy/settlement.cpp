#include "economy/settlement.h"

#include "economy/job_text.h"
#include "economy/money.h"
#include "economy/wallet.h"
#include "shell/player_state.h"
#include "shell/random_source.h"

#include <array>
#include <optional>

namespace Settlement {

namespace {

// Interest is paid on balances strictly between these two only.
constexpr qint32 kInterestAbove = 100;
constexpr qint32 kInterestBelow = 1000000;
constexpr double kInterestDivisor = 100.0;

// The hacker for hire's draw runs from 0 to this.
constexpr qint32 kHackerDrawScale = 300;

// A draw strictly between the bounds earns the band's wage; no lower bound means any
// draw below the upper one.
struct WageBand {
    std::optional<qint32> above;
    qint32 below;
    qint32 wage;
};

constexpr std::array<WageBand, 5> kHackerWages{{
    {std::nullopt, 90, 150},
    {90, 130, 170},
    {130, 150, 200},
    {150, 190, 250},
    {190, 300, 300},
}};

// A draw on a bound (90, 130, 150, 190) or from 300 up falls in no band.
constexpr qint32 kWageOnABound = 290;

bool payInterest(PlayerState& state)
{
    const std::optional<qint32> above = Wallet::bank(state);
    if (!above)
        return false;
    if (*above <= kInterestAbove)
        return true;
    const std::optional<qint32> below = Wallet::bank(state);
    if (!below)
        return false;
    if (*below >= kInterestBelow)
        return true;
    const std::optional<qint32> interest = Money::toWhole(*below / kInterestDivisor);
    if (!interest)
        return false;
    Wallet::setBank(state, qint64(Money::ToCeloe(*interest)) + *below);
    return true;
}

}  // namespace

qint32 hackerWage(qint32 draw)
{
    for (const WageBand& band : kHackerWages) {
        if ((!band.above || draw > *band.above) && draw < band.below)
            return band.wage;
    }
    return kWageOnABound;
}

void Zarplata(PlayerState& state, RandomSource& random)
{
    if (!payInterest(state))
        return;
    const JobText::DailyWage wage = JobText::dailyWage(state);
    switch (wage.kind) {
    case JobText::DailyWage::Kind::Drawn:
        Wallet::earn(state, hackerWage(Money::drawWhole(random, kHackerDrawScale)));
        return;
    case JobText::DailyWage::Kind::Stated:
        Wallet::earn(state, wage.amount);
        return;
    case JobText::DailyWage::Kind::None:
        return;
    }
}

}  // namespace Settlement

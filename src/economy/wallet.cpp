/*
 * Turns the money texts held by PlayerState into whole numbers and back. The calls that change the
 * pocket read it afresh through pocket(), work in a type wider than 32 bits and write the result
 * through setPocket(), which passes the cause on. Nothing is kept between calls.
 */
#include "economy/wallet.h"

#include "economy/money.h"
#include "shell/player_state.h"
#include "shell/rounding.h"

#include <algorithm>
#include <limits>

namespace Wallet {

std::optional<qint32> pocket(const PlayerState& state)
{
    return Money::ReadMoney(state.money());
}

bool covers(const PlayerState& state, const QString& amount)
{
    const std::optional<qint32> now = pocket(state);
    const std::optional<qint32> needed = Money::toWhole(amount);
    return now && needed && Money::ToCeloe(*now) >= Money::ToCeloe(*needed);
}

void setPocket(PlayerState& state, qint64 amount, MoneyCause cause)
{
    state.setMoney(Money::WriteMoney(amount), cause);
}

void add(PlayerState& state, qint64 delta, MoneyCause cause)
{
    if (const std::optional<qint32> now = pocket(state))
        setPocket(state, qint64(*now) + delta, cause);
}

void charge(PlayerState& state, qint32 amount, MoneyCause cause)
{
    // The subtraction starts from the magnitude, so a pocket of -50 charged 20 goes on as 30. An
    // amount above the magnitude passes a negative number to setPocket().
    if (const std::optional<qint32> now = pocket(state))
        setPocket(state, qint64(Money::ToCeloe(*now)) - amount, cause);
}

void earn(PlayerState& state, double wage)
{
    const std::optional<qint32> now = pocket(state);
    if (!now)
        return;
    const double sum = roundHalfEven(Money::ToCeloe(*now) + wage);
    // Clamping comes before the cast, because converting a double outside the range of qint64 is
    // undefined.
    const double clamped = std::clamp(sum, double(std::numeric_limits<qint32>::min()),
                                      double(std::numeric_limits<qint32>::max()));
    setPocket(state, static_cast<qint64>(clamped), MoneyCause::Wage);
}

std::optional<qint32> bank(const PlayerState& state)
{
    return Money::ReadBank(state.bank());
}

void setBank(PlayerState& state, qint64 amount)
{
    state.setBank(Money::WriteBank(amount));
}

}  // namespace Wallet

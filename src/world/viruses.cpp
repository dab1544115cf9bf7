/*
 * Decides on each timer tick whether a virus robs the player, and takes the loss from the pocket
 * through Wallet.
 */
#include "world/viruses.h"

#include "economy/money.h"
#include "economy/owned_items.h"
#include "economy/wallet.h"
#include "shell/player_state.h"
#include "world/connection.h"

#include <QCoreApplication>

namespace Viruses {

namespace {
constexpr qint32 kStrike = 3;  // one value of 0..5
constexpr qint32 kSpared = 50;
}  // namespace

VirusStrike virusTick(PlayerState& state, RandomSource& random)
{
    // Drawn before the other conditions are looked at, so even a spared player uses up one draw.
    const qint32 k = Money::drawWhole(random, 5);
    const std::optional<qint32> pocket = Wallet::pocket(state);
    if (k != kStrike || state.softOwned(SoftItem::Antivirus) || !pocket || *pocket <= kSpared
        || !Connection::isOnline(state))
        return {};

    // A pocket of 200 gives 200 / 100.0 * 25 = 50 as the quarter. The loss may be drawn as 0, and
    // the strike is still told.
    const qint32 ceiling = Money::ToCeloe(Money::toWhole(*pocket / 100.0 * 25).value_or(0));
    const qint32 loss = Money::drawWhole(random, ceiling);
    Wallet::add(state, -qint64(loss), MoneyCause::Theft);
    return {VirusStrike::Kind::Stolen,
            QCoreApplication::translate("Viruses",
                                        "Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено %1.")
                .arg(loss)};
}

}  // namespace Viruses

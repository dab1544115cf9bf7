#include "world/viruses.h"

#include "economy/money.h"
#include "economy/owned_items.h"
#include "shell/player_state.h"
#include "world/connection.h"

#include <QCoreApplication>

namespace Viruses {

namespace {
constexpr qint32 kStrike = 3;  // one value of 0..5
constexpr qint32 kSpared = 50;
}  // namespace

std::optional<QString> virusTick(PlayerState& state, RandomSource& random)
{
    const qint32 k = Money::drawWhole(random, 5);
    const std::optional<qint32> pocket = Money::ReadMoney(state.money());
    if (k != kStrike || state.softOwned(SoftItem::Antivirus) || !pocket || *pocket <= kSpared
        || !Connection::isOnline(state))
        return std::nullopt;

    const qint32 ceiling = Money::ToCeloe(Money::toWhole(*pocket / 100.0 * 25).value_or(0));
    const qint32 loss = Money::drawWhole(random, ceiling);
    if (const std::optional<qint32> now = Money::ReadMoney(state.money()))
        state.setMoney(Money::WriteMoney(qint64(*now) - loss));
    return QCoreApplication::translate("Viruses",
                                       "Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено %1.")
        .arg(loss);
}

}  // namespace Viruses

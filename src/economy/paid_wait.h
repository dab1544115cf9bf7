#pragma once

#include "shell/money_cause.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class GameHost;
class PlayerState;
class QWidget;

// How a paid wait ended.
enum class PaidWaitEnd {
    Paid,     // the amount came off and the message was shown
    Refused,  // the pocket no longer covered the amount: its refusal was shown instead
    Left,     // the game was left meanwhile: nothing was charged or shown
};

// The money check of a training step or a purchase: its refusal message, or empty when
// the pocket covers the amount.
using MoneyCheck = std::function<std::optional<QString>(const PlayerState& state)>;

// The wait that follows a training step or a purchase, the one animation both the
// training panel and the shop play. `panel` is disabled while a wait window owned by
// the game window grows its bar (the game goes on meanwhile, so the pocket may shrink);
// then `check` is asked again and either `amount` comes off the money (for `cause`) as it reads at
// that moment and `message` is shown, or the refusal is shown and nothing changes, so
// the pocket never goes below zero; `panel` is enabled again.
//
// On Left the caller must stop at once, without touching its panel or the game window.
[[nodiscard]] PaidWaitEnd payAfterWait(GameHost& game, QWidget& panel, qint32 amount, MoneyCause cause,
                                       const QString& message, const MoneyCheck& check);

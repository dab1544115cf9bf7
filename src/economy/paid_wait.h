#pragma once

#include <QtGlobal>

class GameHost;
class QString;
class QWidget;

// The wait that follows a training step or a purchase, the one animation both the
// training panel and the shop play. `panel` is disabled while a wait window owned by
// the game window grows its bar (the game goes on meanwhile); then `amount` comes off
// the money as it reads at that moment, `message` is shown and `panel` is enabled
// again.
//
// Returns false when the game was left during the wait: nothing is charged or shown
// and the caller must stop at once, without touching its panel or the game window.
bool payAfterWait(GameHost& game, QWidget& panel, qint32 amount, const QString& message);

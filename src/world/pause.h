#pragma once

#include <QString>

class QRect;
class QWidget;
class StyledButton;

namespace Pause {

// The click of cmdPause: its caption "Пауза" means running, "Снять с паузы" paused.
// Pausing disarms the navigation row (the styled buttons standing on the game window
// itself above the bottom of its status frame), resuming arms it again; the row is
// found afresh on every click. Timers named "timS..." stop and start with it.
void togglePause(StyledButton& cmdPause, QWidget& game, const QRect& statusFrame);

// "Пауза" in the game's language: the caption cmdPause starts with.
QString runningCaption();

}  // namespace Pause

#include "economy/paid_wait.h"

#include "economy/jobs.h"
#include "shell/game_window.h"
#include "shell/progress_window.h"

#include <QPointer>

namespace {

// 246 steps of two thirds of a pixel across the track.
constexpr int kStepTwips = 10;

}  // namespace

bool payAfterWait(GameWindow& game, QWidget& panel, qint32 amount, const QString& message)
{
    panel.setEnabled(false);
    QPointer<ProgressWindow> wait = new ProgressWindow(&game);
    wait->show();
    // Leaving the game closes the wait window with the other dialogs; the game window
    // itself may already be gone once the bar stops.
    if (!wait->growBar(*game.context().ticks, kStepTwips) || !wait)
        return false;
    const bool stillShown = wait->isVisible();
    wait->close();
    if (!stillShown)
        return false;
    Jobs::charge(amount, game.state());
    game.Msg(message);
    panel.setEnabled(true);
    return true;
}

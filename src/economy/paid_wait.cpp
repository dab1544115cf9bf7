#include "economy/paid_wait.h"

#include "economy/jobs.h"
#include "shell/game_host.h"
#include "shell/progress_window.h"

#include <QPointer>

namespace {

// 246 steps of two thirds of a pixel across the track.
constexpr int kStepTwips = 10;

}  // namespace

bool payAfterWait(GameHost& game, QWidget& panel, qint32 amount, const QString& message)
{
    QWidget& window = game.ownerWindow();
    // Disabling the panel moves the keyboard focus off the button that was pressed; it
    // goes back there with the panel.
    const QPointer<QWidget> focused = panel.isAncestorOf(window.focusWidget()) ? window.focusWidget() : nullptr;
    panel.setEnabled(false);
    const QPointer<QWidget> open(&window);
    QPointer<ProgressWindow> wait = new ProgressWindow(&window);
    wait->show();
    wait->growBar(*game.context().ticks, kStepTwips);
    // Leaving the game closes the wait window with the other dialogs and unloads the
    // game window, which may already be gone once the bar stops. A wait window that
    // merely closed early still ends in the charge: the job or item is already decided,
    // and the panel must take clicks again.
    if (!open || !open->isVisible())
        return false;
    if (wait)
        wait->close();
    Jobs::charge(amount, game.state());
    game.Msg(message);
    panel.setEnabled(true);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return true;
}

#include "economy/paid_wait.h"

#include "economy/wallet.h"
#include "shell/game_host.h"
#include "shell/progress_window.h"

#include <QPointer>

namespace {

// 246 steps of two thirds of a pixel across the track.
constexpr int kStepTwips = 10;

}  // namespace

PaidWaitEnd payAfterWait(GameHost& game, QWidget& panel, qint32 amount, MoneyCause cause, const QString& message,
                         const MoneyCheck& check)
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
    // merely closed early still ends the wait as usual, and the panel must take clicks
    // again.
    // One read of the guard: a QPointer reads its count afresh at each use, null by the second for all g++ knows.
    const QWidget* const stillOpen = open.data();
    if (!stillOpen || !stillOpen->isVisible())
        return PaidWaitEnd::Left;
    if (wait)
        wait->close();
    const std::optional<QString> refusal = check(game.state());
    if (refusal) {
        game.Msg(*refusal);
    } else {
        Wallet::charge(game.state(), amount, cause);
        game.Msg(message);
    }
    panel.setEnabled(true);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return refusal ? PaidWaitEnd::Refused : PaidWaitEnd::Paid;
}

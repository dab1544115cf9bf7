#include "world/pause.h"

#include "controls/styled_button.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace Pause {

namespace {

// Asked each time: the captions are in the language the game window was made in.
QString paused()
{
    return QCoreApplication::translate("Pause", "Снять с паузы");
}

}  // namespace

QString runningCaption()
{
    return QCoreApplication::translate("Pause", "Пауза");
}

void togglePause(StyledButton& cmdPause, QWidget& game, const QRect& statusFrame)
{
    const bool pausing = cmdPause.Caption() == runningCaption();
    cmdPause.setCaption(pausing ? paused() : runningCaption());

    // The row is picked before any button changes: arming lets pending events run, and
    // they may delete other controls of the window.
    const int rowBottom = statusFrame.top() + statusFrame.height();
    QList<QPointer<StyledButton>> row;
    QList<QPointer<QTimer>> timers;
    const auto controls = game.findChildren<QObject*>();
    for (QObject* control : controls) {
        if (auto* button = qobject_cast<StyledButton*>(control)) {
            if (button->parentWidget() == &game && button->y() < rowBottom)
                row.append(button);
        } else if (auto* timer = qobject_cast<QTimer*>(control)) {
            if (timer->objectName().startsWith(QLatin1String("timS")))
                timers.append(timer);
        }
    }
    for (const QPointer<StyledButton>& button : std::as_const(row)) {
        if (button)
            button->setRuning(!pausing);
    }
    for (const QPointer<QTimer>& timer : std::as_const(timers)) {
        if (!timer)
            continue;
        if (pausing)
            timer->stop();
        else
            timer->start();
    }
}

}  // namespace Pause

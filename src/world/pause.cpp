#include "world/pause.h"

#include "controls/styled_button.h"
#include "shell/game_window.h"

#include <QTimer>

namespace Pause {

namespace {

const QString kRunning = QStringLiteral("Пауза");
const QString kPaused = QStringLiteral("Снять с паузы");

}  // namespace

void togglePause(StyledButton& cmdPause, GameWindow& game)
{
    const bool pausing = cmdPause.Caption() == kRunning;
    cmdPause.setCaption(pausing ? kPaused : kRunning);

    const QRect shape1 = game.statusFrame();
    const int rowBottom = shape1.top() + shape1.height();
    const auto controls = game.findChildren<QObject*>();
    for (QObject* control : controls) {
        if (auto* button = qobject_cast<StyledButton*>(control)) {
            if (button->parentWidget() == &game && button->y() < rowBottom)
                button->setRuning(!pausing);
        } else if (auto* timer = qobject_cast<QTimer*>(control)) {
            if (!timer->objectName().startsWith(QLatin1String("timS")))
                continue;
            if (pausing)
                timer->stop();
            else
                timer->start();
        }
    }
}

}  // namespace Pause

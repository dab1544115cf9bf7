#include "controls/centre_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window's own area, not its frame: the frame is known only once it is up.
    QRect area = window->geometry();
    area.moveCenter(screen->availableGeometry().center());
    window->setGeometry(area);
}

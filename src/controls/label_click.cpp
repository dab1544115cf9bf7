/*
 * Turns a left press and release on the watched control into clicked(), and routes keyboard
 * presses to the same signal. The filter returns false throughout, so the control still handles
 * its own mouse events.
 */
#include "controls/label_click.h"

#include "controls/keyboard_press.h"

#include <QMouseEvent>
#include <QWidget>

LabelClick::LabelClick(QWidget* control) : QObject(control), m_control(control)
{
    control->installEventFilter(this);
    new KeyboardPress(control, control, TabChain::Group::Rest, [this] { emit clicked(); });
}

bool LabelClick::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click arrives as a double click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = true;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const bool click = m_pressed && m_control->rect().contains(mouse->position().toPoint());
        // Cleared before the signal, because a handler may destroy this watcher; no member is
        // touched after the emit.
        m_pressed = false;
        if (click)
            emit clicked();
        break;
    }
    default:
        break;
    }
    return false;
}

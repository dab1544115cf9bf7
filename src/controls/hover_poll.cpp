#include "controls/hover_poll.h"

#include "controls/hover_target.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace {

bool isPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::DragMove:
        return true;
    default:
        return false;
    }
}

// The pointer's own events, and every change of a widget's or window's place.
bool mayMoveWhatIsUnderTheCursor(QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
    case QEvent::ChildRemoved:
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
    case QEvent::Expose:
        return true;
    default:
        return isPointerEvent(type);
    }
}

// Whether moving, resizing, showing or hiding a widget inside a window can change what
// lies under a cursor that has not moved: only when the cursor is on the widget's place
// before or after. Every other change (of a window, of the stacking, a removal) counts.
bool coversCursor(QWidget* widget, QEvent* event, const QPoint& cursor)
{
    if (widget->isWindow() || !widget->parentWidget())
        return true;
    const QRect now(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    switch (event->type()) {
    case QEvent::Move: {
        const QPoint oldPos = widget->parentWidget()->mapToGlobal(static_cast<QMoveEvent*>(event)->oldPos());
        return now.contains(cursor) || QRect(oldPos, widget->size()).contains(cursor);
    }
    case QEvent::Resize:
        return now.contains(cursor)
               || QRect(now.topLeft(), static_cast<QResizeEvent*>(event)->oldSize()).contains(cursor);
    case QEvent::Show:
    case QEvent::Hide:
        return now.contains(cursor);
    default:
        return true;
    }
}

// X11 events that move the pointer or change which window lies under it. They are
// watched raw because the toolkit drops pointer events of a window that a modal
// dialog blocks, while the buttons of that window still follow the cursor.
bool isPointerOrStackingXEvent(const void* message)
{
    enum : quint8 {
        ButtonPress = 4,
        ButtonRelease = 5,
        MotionNotify = 6,
        EnterNotify = 7,
        LeaveNotify = 8,
        Expose = 12,
        VisibilityNotify = 15,
        UnmapNotify = 18,
        MapNotify = 19,
        ConfigureNotify = 22,
        GenericEvent = 35,  // the input extension's pointer events
    };
    // Every xcb event starts with its response type; the top bit marks a sent event.
    const quint8 type = *static_cast<const quint8*>(message) & 0x7f;
    switch (type) {
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
    case EnterNotify:
    case LeaveNotify:
    case Expose:
    case VisibilityNotify:
    case UnmapNotify:
    case MapNotify:
    case ConfigureNotify:
    case GenericEvent:
        return true;
    default:
        return false;
    }
}

}  // namespace

HoverPoll& HoverPoll::instance()
{
    static HoverPoll poll;
    return poll;
}

HoverPoll::HoverPoll()
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HoverPoll::tick);
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

void HoverPoll::arm(HoverTarget* button)
{
    if (!m_armedSet.contains(button)) {
        m_armed.append(button);
        m_armedSet.insert(button);
    }
    // A newly armed button must learn at the next poll whether the cursor is on it.
    somethingMoved();
}

void HoverPoll::disarm(HoverTarget* button)
{
    m_armed.removeAll(button);
    m_armedSet.remove(button);
    if (m_armed.isEmpty())
        m_timer.stop();
}

void HoverPoll::setProbe(Probe probe)
{
    m_probe = std::move(probe);
    m_cursorKnown = false;
}

void HoverPoll::somethingMoved()
{
    m_changed = true;
    if (!m_armed.isEmpty() && !m_timer.isActive())
        m_timer.start();
}

void HoverPoll::tick()
{
    // Nothing happened since the last look-up, so nothing can have moved under the
    // cursor: sleep until the next event says otherwise.
    if (!m_changed) {
        m_timer.stop();
        return;
    }
    m_changed = false;
    poll();
}

bool HoverPoll::eventFilter(QObject* watched, QEvent* event)
{
    // Only widgets and windows can lie under the cursor: the timers and event loops that
    // come and go with every step of a wait animation do not count.
    if (!(watched->isWidgetType() || watched->isWindowType()) || !mayMoveWhatIsUnderTheCursor(event->type()))
        return false;
    if (isPointerEvent(event->type()))
        m_cursorKnown = false;
    else if (watched->isWidgetType() && m_cursorKnown
             && !coversCursor(static_cast<QWidget*>(watched), event, m_lastCursor))
        return false;
    somethingMoved();
    return false;
}

bool HoverPoll::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType == "xcb_generic_event_t" && isPointerOrStackingXEvent(message)) {
        m_cursorKnown = false;
        somethingMoved();
    }
    return false;
}

QWidget* HoverPoll::lookUp()
{
    if (m_probe)
        return m_probe();
    m_lastCursor = QCursor::pos();
    m_cursorKnown = true;
    return QApplication::widgetAt(m_lastCursor);
}

void HoverPoll::poll()
{
    const QWidget* under = nullptr;
    bool probed = false;
    // A border change may run events that disarm or delete buttons, so each one is
    // looked up again (in a set: a game window arms dozens) before it is touched.
    const QList<HoverTarget*> buttons = m_armed;
    for (HoverTarget* button : buttons) {
        if (!m_armedSet.contains(button))
            continue;
        // A hidden button cannot be under the cursor, and must not keep the border it was
        // made with until it is first shown.
        if (!button->isShown()) {
            button->Mouseout();
            continue;
        }
        if (!probed) {
            under = lookUp();
            probed = true;
        }
        if (button->isOwnSurface(under))
            button->MouseOn();
        else
            button->Mouseout();
    }
}

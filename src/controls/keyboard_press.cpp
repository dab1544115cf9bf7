#include "controls/keyboard_press.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

// The toolkit marks a window for good once Tab or Shift+Tab has moved its focus; its
// own styles draw their focus frames by the same sign.
bool movedByKeyboard(const QWidget* control)
{
    return control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool isPressKey(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// Just inside the edge (and any frame) of the canvas; around the words of a label with
// no frame of its own (a link), which would otherwise be boxed across the whole page.
QRect markRect(const QWidget* canvas)
{
    constexpr int kInset = 2;
    constexpr int kAroundText = 3;
    const QRect area = canvas->contentsRect();
    const auto* label = qobject_cast<const QLabel*>(canvas);
    if (label && label->frameWidth() == 0) {
        const QSize text = label->fontMetrics().size(0, label->text());
        const QRect around = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, area)
                                 .adjusted(-kAroundText, -kAroundText, kAroundText, kAroundText);
        return around.intersected(area).adjusted(0, 0, -1, -1);
    }
    return area.adjusted(kInset, kInset, -kInset - 1, -kInset - 1);
}

}  // namespace

KeyboardPress::KeyboardPress(QWidget* control, QWidget* canvas, TabChain::Group group, std::function<void()> press)
    : QObject(control), m_control(control), m_canvas(canvas), m_press(std::move(press))
{
    TabChain::join(control, group);
    m_label = qobject_cast<QLabel*>(control) != nullptr;
    setReachable(true);
    control->installEventFilter(this);
    if (canvas != control)
        canvas->installEventFilter(this);
}

void KeyboardPress::setReachable(bool reachable)
{
    // A label that may take the focus lays its text out as a whole text document, from
    // when it is polished or first takes the focus, and paints it a pixel off from its
    // plain text. So a label may take the focus only once polished and shown, and its
    // focus events are kept from it: it paints as it did and builds no document.
    m_focusWhenShown = reachable && m_label && !m_control->testAttribute(Qt::WA_WState_Polished);
    // A click leaves the focus where it was.
    m_control->setFocusPolicy(reachable && !m_focusWhenShown ? Qt::TabFocus : Qt::NoFocus);
}

bool KeyboardPress::markShown(const QWidget* control)
{
    return control->hasFocus() && movedByKeyboard(control);
}

bool KeyboardPress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_canvas && event->type() == QEvent::Paint) {
        // The canvas paints its own face and text over what is drawn here, so the mark
        // never hides a caption.
        if (markShown(m_control))
            paintMark();
        return false;
    }
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (m_focusWhenShown)
            setReachable(true);
        return false;
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && !movedByKeyboard(m_control))
            passFocusOn();
        m_canvas->update();
        return m_label;
    case QEvent::FocusOut:
        m_canvas->update();
        return false;
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!isPressKey(key) || !markShown(m_control))
            return false;
        if (!key.isAutoRepeat())
            m_press();
        return true;
    }
    default:
        return false;
    }
}

namespace {

// Whether `widget` is a control that presses from the keyboard.
bool presses(const QWidget* widget)
{
    return widget->findChild<KeyboardPress*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

// An activated window hands its focus to the first control of its chain. Where the
// mouse drives the window it goes on to the first control one types into, or to none,
// so keys reach what they reached before these controls took the focus.
void KeyboardPress::passFocusOn()
{
    for (QWidget* next = m_control->nextInFocusChain(); next != m_control; next = next->nextInFocusChain()) {
        if (next->window() == m_control->window() && next != next->window() && (next->focusPolicy() & Qt::TabFocus)
            && !next->focusProxy() && next->isVisible() && next->isEnabled() && !presses(next)) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    m_control->clearFocus();
}

void KeyboardPress::paintMark()
{
    QPainter painter(m_canvas);
    QPen dotted(m_canvas->palette().color(QPalette::WindowText));
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(markRect(m_canvas));
}

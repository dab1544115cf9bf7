#include "controls/styled_button_accessible.h"

#include "controls/styled_button.h"

namespace {

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<StyledButton*>(object))
        return new StyledButtonAccessible(button);
    return nullptr;
}

bool insideAButton(const QObject* object)
{
    for (const QObject* up = object ? object->parent() : nullptr; up; up = up->parent()) {
        if (qobject_cast<const StyledButton*>(up))
            return true;
    }
    return false;
}

// The face and caption inside a button are off the bus, so their events go nowhere a
// screen reader could follow; yet each of them doubled the burst of changes that
// enabling a panel of buttons sends, and Orca drops what it had queued when a burst
// passes 50 events. Qt offers no filter of its own: the handler takes itself out to pass
// on an event.
void passOnButOffTheBus(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object && event->accessibleInterface())
        object = event->accessibleInterface()->object();
    if (insideAButton(object))
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnButOffTheBus);
}

}  // namespace

StyledButtonAccessible::StyledButtonAccessible(StyledButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

StyledButton* StyledButtonAccessible::button() const
{
    return static_cast<StyledButton*>(widget());
}

int StyledButtonAccessible::childCount() const
{
    // Must agree with child() and indexOfChild(): no children, a null child and index -1 together
    // keep the face and label out of the tree.
    return 0;
}

QAccessibleInterface* StyledButtonAccessible::child(int) const
{
    return nullptr;
}

int StyledButtonAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString StyledButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return button()->Caption();
    case QAccessible::Description:
        return button()->toolTip();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State StyledButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Either cause is enough: an enabled button with Runing false still reads as disabled,
    // matching the test in raiseClickIfArmed().
    s.disabled = s.disabled || !button()->Runing();
    return s;
}

QStringList StyledButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void StyledButtonAccessible::doAction(const QString& actionName)
{
    // A hidden button, such as a desktop icon of a program not yet bought, is listed on
    // the bus but is no more pressable there than by the mouse or the keyboard.
    if (actionName == pressAction() && button()->isVisible())
        button()->press();
}

QStringList StyledButtonAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

void StyledButtonAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        QAccessible::installUpdateHandler(passOnButOffTheBus);
        return true;
    }();
    Q_UNUSED(installed);
}

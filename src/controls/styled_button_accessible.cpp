/*
 * Presents a StyledButton to assistive tools as a push button without children. The factory
 * answers for StyledButton and its subclasses and returns null for other objects, leaving them to
 * other factories. Name, description and state are read from the button at each query, so nothing
 * here needs refreshing.
 */
#include "controls/styled_button_accessible.h"

#include "controls/styled_button.h"

namespace {

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<StyledButton*>(object))
        return new StyledButtonAccessible(button);
    return nullptr;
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
    // The static initialiser runs once, so each further button's call adds no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

/*
 * Gives marked labels a button's accessible interface and leaves other labels to Qt's remaining
 * factories. describe() sets the mark as a dynamic property, the factory looks for it, and a press
 * action is passed on as the clicked signal of the label's LabelClick child.
 */
#include "controls/pressable_label_accessible.h"

#include "controls/label_click.h"

#include <QLabel>

namespace {

constexpr char kPressable[] = "pressableLabel";

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kPressable).toBool())
        return new PressableLabelAccessible(label);
    return nullptr;
}

}  // namespace

PressableLabelAccessible::PressableLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

QLabel* PressableLabelAccessible::label() const
{
    return static_cast<QLabel*>(widget());
}

QString PressableLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return label()->text();
    return QAccessibleWidget::text(t);
}

QStringList PressableLabelAccessible::actionNames() const
{
    return {pressAction()};
}

void PressableLabelAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !label()->isVisible() || !label()->isEnabled())
        return;
    // Nothing may follow the signal, since its handler can close the window and destroy the label.
    if (auto* click = label()->findChild<LabelClick*>(QString(), Qt::FindDirectChildrenOnly))
        emit click->clicked();
}

QStringList PressableLabelAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

void PressableLabelAccessible::describe(QLabel* label)
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // The mark must be set before the cached interface is dropped, because the factory reads it
    // when the next interface is made.
    label->setProperty(kPressable, true);
    // A label made with its text has its interface already (see ValueLabelAccessible).
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(label)));
}

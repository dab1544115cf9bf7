#include "controls/value_label_accessible.h"

#include <QLabel>

namespace {

constexpr char kValueLabel[] = "accessibleValueLabel";

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kValueLabel).toBool())
        return new ValueLabelAccessible(label);
    return nullptr;
}

}  // namespace

ValueLabelAccessible::ValueLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* ValueLabelAccessible::label() const
{
    return static_cast<QLabel*>(widget());
}

QString ValueLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return label()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State ValueLabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

void ValueLabelAccessible::describe(QLabel* label, const QString& caption)
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kValueLabel, true);
    label->setAccessibleName(caption);
}

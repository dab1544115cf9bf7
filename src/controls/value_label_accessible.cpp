#include "controls/value_label_accessible.h"

#include <QLabel>

namespace {

// The caption is kept beside the label rather than as its accessible name: QLabel
// announces a new text as a change of name only while it has no accessible name.
constexpr char kCaption[] = "accessibleCaption";

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kCaption).isValid())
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
    const QString caption = label()->property(kCaption).toString();
    const QString value = label()->text();
    switch (t) {
    case QAccessible::Name:
        return value.isEmpty() ? caption : caption + QStringLiteral(": ") + value;
    case QAccessible::Value:
        return value;
    case QAccessible::Description: {
        // A tooltip that only repeats the value (the whole of a long name or sum) would
        // have it read out twice.
        const QString tip = label()->toolTip();
        return tip == value ? QString() : tip;
    }
    default:
        return QAccessibleWidget::text(t);
    }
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
    label->setProperty(kCaption, caption);
}

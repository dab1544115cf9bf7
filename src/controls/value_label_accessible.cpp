#include "controls/value_label_accessible.h"

#include <QLabel>

namespace {

// The caption is kept beside the label rather than as its accessible name: QLabel
// announces a new text as a change of name only while it has no accessible name.
constexpr char kCaption[] = "accessibleCaption";
// Marks a caption label that a value label's name already reads.
constexpr char kReadByValue[] = "captionReadByValue";

// A caption on screen, left out of what screen readers read: Qt 6.4 has no way to take
// a widget off the bus, and a label not showing is passed over by their reviews.
class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (!label)
        return nullptr;
    if (label->property(kCaption).isValid())
        return new ValueLabelAccessible(label);
    if (label->property(kReadByValue).toBool())
        return new CaptionAccessible(label);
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
    const QString value = label()->text();
    switch (t) {
    case QAccessible::Name:
        return name(label());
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

void ValueLabelAccessible::describe(QLabel* value, QLabel* caption)
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    QString text = caption->text();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    value->setProperty(kCaption, text);
    caption->setProperty(kReadByValue, true);
    // A label made with its text has its interface already: Qt resolves one for the
    // change of text, screen reader or not. Nothing outside holds it yet, so it goes.
    for (QLabel* label : {value, caption})
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(label)));
}

QString ValueLabelAccessible::name(const QLabel* value)
{
    const QString caption = value->property(kCaption).toString();
    const QString text = value->text();
    return text.isEmpty() ? caption : caption + QStringLiteral(": ") + text;
}

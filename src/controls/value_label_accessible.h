#pragma once

#include <QAccessibleWidget>

class QLabel;

// Lets screen readers read a label that shows a value beside its caption, such as the
// money in the status area. Qt's Linux bridge carries only a label's name over the bus,
// so the name holds both, "Денег в кармане: 100$", and the value is the label's text
// alone for those who ask for it. Every new text is announced as a change of the name.
class ValueLabelAccessible final : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Gives `label` the caption `caption` for screen readers. Qt keeps the first
    // interface it hands out for a label, so call it right after making the label.
    static void describe(QLabel* label, const QString& caption);

private:
    QLabel* label() const;
};

#pragma once

#include <QAccessibleWidget>

class QLabel;

// Lets screen readers read a label that shows a value beside its caption, such as the
// money in the status area. Qt's Linux bridge carries only a label's name over the bus,
// so the name holds both, "Денег в кармане: 100$", and the value is the label's text
// alone for those who ask for it. Every new text is announced as a change of the name.
// The caption label itself is kept from screen readers, which would otherwise read the
// caption twice over.
class ValueLabelAccessible final : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Names `value` for screen readers by the caption label in front of it, whose text
    // ends in a colon. Call it right after making the two labels, before anything on the
    // accessibility bus has seen them.
    static void describe(QLabel* value, QLabel* caption);
    // What a screen reader reads for a described label: caption, ": " and value.
    static QString name(const QLabel* value);

private:
    QLabel* label() const;
};

#pragma once

#include <QAccessibleWidget>

class QLabel;

// Lets screen readers read a label that shows a value beside its caption, such as the
// money in the status area: the caption is the name and the label's text the value.
// Qt would otherwise report only the name once one is set.
class ValueLabelAccessible final : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Names `label` after `caption` and reports its text as the value. Qt keeps the
    // first interface it hands out for a label, so call it right after making the label.
    static void describe(QLabel* label, const QString& caption);

private:
    QLabel* label() const;
};

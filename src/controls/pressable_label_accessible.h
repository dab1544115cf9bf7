#pragma once

#include <QAccessibleWidget>

class QLabel;

// Lets screen readers take a label that is clicked like a button (a number tile) for a
// push button: Qt reports it as a label, and nothing would say it can be pressed. Its
// text is the name, and the bus's press action clicks it as the mouse and the keyboard
// do.
class PressableLabelAccessible final : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Makes `label`, already clickable through a LabelClick, a push button for screen
    // readers.
    static void describe(QLabel* label);

private:
    QLabel* label() const;
};

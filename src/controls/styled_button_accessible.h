#pragma once

#include <QAccessibleWidget>

class StyledButton;

// Lets screen readers read and press the painted buttons like ordinary push buttons:
// the caption is the name, the tooltip the description, and pressing behaves exactly
// like a click on the caption (nothing happens unless the button is armed).
class StyledButtonAccessible final : public QAccessibleWidget {
public:
    explicit StyledButtonAccessible(StyledButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Registers the interface with Qt once.
    static void install();

private:
    StyledButton* button() const;
};

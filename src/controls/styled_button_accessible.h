#pragma once

#include <QAccessibleWidget>

class StyledButton;

// Lets screen readers read and press the painted buttons like ordinary push buttons:
// the caption is the name, the tooltip the description, and pressing behaves exactly
// like a click on the caption (nothing happens unless the button is armed). The face and
// the caption label inside are left off the bus: the caption is the button's name, and
// Orca would read it once more among a panel's labels when the focus enters the panel.
class StyledButtonAccessible final : public QAccessibleWidget {
public:
    explicit StyledButtonAccessible(StyledButton* button);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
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

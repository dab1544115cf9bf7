#pragma once

#include <QObject>

class QWidget;

// The order Tab walks a window in: first the painted buttons, then every other control
// (the number tiles and the update link among them), each group in reading order (top
// to bottom, then left to right, container by container). Inside a container marked with
// readInOrder every control goes in reading order whatever its kind, among the buttons,
// so that what the player fills in comes before what they then press. A window is put in order when it is
// shown and again at every Tab, so controls that moved, came or went since are in
// their place; the control with the focus still handles Tab first when it wants it.
// Windows without a control that presses from the keyboard (see KeyboardPress) keep the
// toolkit's order.
class TabChain final : public QObject {
    Q_OBJECT

public:
    // Starts watching every window of the application; later calls do nothing.
    static void install();

    static void arrange(QWidget* window);
    // Marks `container` (a panel) to be walked in reading order alone.
    static void readInOrder(QWidget* container);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabChain() = default;
};

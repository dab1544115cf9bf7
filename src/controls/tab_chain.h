#pragma once

#include <QObject>

class QWidget;

// The order Tab walks a window in: first the controls that joined the first group (the
// painted buttons), then every other control (the number tiles and the update link
// among them), each group in reading order (top to bottom, then left to right, container
// by container). Inside a container marked with readInOrder every control goes in
// reading order whatever its group, among the first, so that what the player fills in
// comes before what they then press. A window is put in order when it is shown and
// again at every Tab, so controls that moved, came or went since are in their place;
// the control with the focus still handles Tab first when it wants it. Windows without a
// control that joined keep the toolkit's order.
class TabChain final : public QObject {
    Q_OBJECT

public:
    enum class Group { First, Rest };

    // Puts `control` in `group` and starts watching every window of the application.
    static void join(QWidget* control, Group group);

    static void arrange(QWidget* window);
    // Marks `container` (a panel) to be walked in reading order alone.
    static void readInOrder(QWidget* container);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TabChain() = default;
};

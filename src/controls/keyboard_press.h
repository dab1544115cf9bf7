#pragma once

#include "controls/tab_chain.h"

#include <QObject>

#include <functional>

class QWidget;

// Lets the keyboard reach and press a control that the mouse presses: a painted button,
// a number tile, a link. The control takes the focus from Tab and Shift+Tab only, never
// from a click, and while it shows the focus mark, Space or Enter presses it once. The
// mark, a dotted frame in the control's text colour just inside its edge, shows only
// once the player has moved the focus with the keyboard in that window, so a window
// driven with the mouse alone looks and answers keys as it always did.
class KeyboardPress final : public QObject {
    Q_OBJECT

public:
    // `canvas` is where the mark is drawn: the control itself or a face covering it;
    // `group` is where the control stands in Tab's walk. The press runs at most once per
    // key press; an auto-repeated key does nothing.
    KeyboardPress(QWidget* control, QWidget* canvas, TabChain::Group group, std::function<void()> press);

    // Whether Tab reaches the control at all; it does from the start (a label from when
    // it is first shown). A click never gives it the focus either way.
    void setReachable(bool reachable);

    // Whether `control` has the focus and shows the mark now.
    static bool markShown(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void passFocusOn();
    void paintMark();

    QWidget* m_control;
    QWidget* m_canvas;
    std::function<void()> m_press;
    bool m_label = false;
    bool m_focusWhenShown = false;
};

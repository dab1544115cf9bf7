#pragma once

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
    // `canvas` is where the mark is drawn: the control itself or a face covering it.
    // The press runs at most once per key press; an auto-repeated key does nothing.
    KeyboardPress(QWidget* control, QWidget* canvas, std::function<void()> press);

    // Whether `control` has the focus and shows the mark now.
    static bool markShown(const QWidget* control);
    // Whether `widget` is such a control.
    static bool presses(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void passFocusOn();
    void paintMark();

    QWidget* m_control;
    QWidget* m_canvas;
    std::function<void()> m_press;
};

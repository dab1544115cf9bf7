#pragma once

#include <QObject>

class QWidget;

// Makes a plain control, such as a label, clickable the way the styled buttons are: a
// click counts only when the left button goes down on the control and comes up on it
// again, so a press dragged off and released elsewhere does nothing. The keyboard
// reaches and presses it as it does a styled button (see KeyboardPress).
class LabelClick final : public QObject {
    Q_OBJECT

public:
    // Watches `control`, which owns the watcher.
    explicit LabelClick(QWidget* control);

signals:
    // The handler may close the control's window; the watcher may be gone afterwards.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    bool m_pressed = false;
};

#pragma once

#include <QDialog>

class Button;
class QLabel;

// frmMsg: one message with a "Закрыть" button. Enter and Escape close it as well.
// It deletes itself when closed.
class MessageWindow final : public QDialog {
    Q_OBJECT

public:
    explicit MessageWindow(const QString& text, QWidget* owner = nullptr);

    QString text() const;

    // Shows the message without blocking, as Msg does. While a modal window is up, a
    // window under it takes no keys, so the message goes above the topmost one; each
    // time a modal window under it closes it moves down to the next window, back to its
    // owner at last, and becomes the active window, so that Enter closes the message and
    // not what was behind it. A message raised before a modal window is brought forward
    // the same way when that window closes.
    void showNonBlocking();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ModalWatch;
    // Over the topmost modal window, or over the owner when none is up.
    void stayAboveModal();
    void bringForward();

    QLabel* m_label;
    Button* m_ok;
    // Messages shown later have higher numbers; 0 for a message that blocks.
    quint64 m_shownAs = 0;
};

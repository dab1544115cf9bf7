#pragma once

#include <QDialog>

class Announcer;
class Button;
class QLabel;

// frmMsg: one message with a "Закрыть" button. Enter and Escape close it as well.
// It deletes itself when closed. Screen readers read its text with the window
// (describeByText).
class MessageWindow final : public QDialog {
    Q_OBJECT

public:
    explicit MessageWindow(const QString& text, QWidget* owner = nullptr);

    QString text() const;

    // Shows the message without blocking, as Msg does. While no modal window is up it is
    // the active window at once. While one is up (the console, a quiz question, the
    // editor, the browser) the player may be typing into it: the message goes above the
    // topmost modal window, which keeps the keys, and its text is announced instead. It
    // takes the keys when the modal windows under it close (moving down to the next
    // window, back to its owner at last) or when the player asks for it with F6. A
    // message raised before a modal window is brought forward the same way when that
    // window closes.
    void showNonBlocking();

    // Whether the message waits for the player to come to it: raised over a modal window
    // and not yet given the keys.
    bool waitsAside() const { return m_aside; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class MessageWatch;
    // Over the topmost modal window, or over the owner when none is up.
    void stayAboveModal();
    void bringForward();
    void takeTheKeys();

    QLabel* m_label;
    Button* m_ok;
    Announcer* m_announcer;
    // Messages shown later have higher numbers; 0 for a message that blocks.
    quint64 m_shownAs = 0;
    bool m_aside = false;
    bool m_told = false;
};

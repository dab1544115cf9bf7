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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_label;
    Button* m_ok;
};

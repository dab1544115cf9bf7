#pragma once

#include <QDialog>

class Button;
class QLabel;
class QLineEdit;
class QTimer;

// frmInput: one quiz question and the player's answer. The player's ways out (OK,
// Enter, Escape, a close request) only hide the window, which ends a modal exec and
// keeps it for the next question; only a close by the program closes it.
class InputWindow final : public QDialog {
    Q_OBJECT

public:
    explicit InputWindow(QWidget* owner = nullptr);

    void setPrompt(const QString& text);
    QString answer() const;
    void clearAnswer();

    // Escape and Alt+F4 arrive here; they hide the window like OK does.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void activateAgain();

    QLabel* m_lbl;
    QLineEdit* m_txtEnter;
    Button* m_cmdOK;
    QTimer* m_activation;
    int m_activations = 0;
};

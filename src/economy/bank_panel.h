#pragma once

#include "shell/panel.h"

class PlayerState;
class QLabel;
class QLineEdit;
struct Placement;
namespace Bank {
struct TransferOutcome;
}

// frmBank: Банк. The balance, the amount box and the two transfers. The bank answers
// in its own status line, never with a message window.
class BankPanel final : public Panel {
    Q_OBJECT

public:
    explicit BankPanel(GameHost& game);

    // lblBank, the balance.
    QLabel* balance() const { return m_lblBank; }

protected:
    // The amount box's key filter: only digits and Backspace typed reach it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const Placement& where);
    void showBank();
    // Runs a transfer on the box's text and carries out its outcome.
    void transfer(Bank::TransferOutcome (*rule)(const QString& boxText, PlayerState& state));

    QLabel* m_lblBank;
    QLineEdit* m_txtBank;
    QLabel* m_status;
};

#pragma once

#include <QChar>
#include <QString>

class PlayerState;

// Transfers between the pocket and the bank account, checked against the amount box.
namespace Bank {

struct [[nodiscard]] TransferOutcome {
    enum class Kind {
        Done,     // money moved: the window sets the amount box to "0"
        Refused,  // message goes to the status line
        Ignored,  // a step failed: nothing changed, the status line keeps its text
    };
    Kind kind = Kind::Done;
    QString message;
};

// A deposit of the box's amount. A number too large for 32 bits is refused as not
// whole; a bank text that does not convert, or a balance that would pass the 32-bit
// range, leaves both texts alone (Ignored).
TransferOutcome deposit(const QString& boxText, PlayerState& state);
// A withdrawal of the box's amount; it stops silently (Ignored) at the first read that
// fails, a number too large for 32 bits included, and before a pocket that would pass
// the 32-bit range.
TransferOutcome withdraw(const QString& boxText, PlayerState& state);

// Whether a typed character may reach the amount box: digits and Backspace.
bool bankKeyAccepted(QChar c);

}  // namespace Bank

#pragma once

#include "shell/money_cause.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class PlayerState;

// The one owner of the two money texts, the pocket ("<digits>$") and the bank account
// ("<digits>"): every rule reads and writes them here, each time afresh, since the clock
// and the viruses may change them between two steps of an operation. Every change of
// the pocket names its cause.
namespace Wallet {

// The signed pocket amount; empty when the money text does not convert.
std::optional<qint32> pocket(const PlayerState& state);
// Whether the pocket's magnitude is at least the magnitude of an amount text (a
// training's required amount); false when either does not convert.
bool covers(const PlayerState& state, const QString& amount);
// Amounts past the 32-bit range are written as the nearest 32-bit value.
void setPocket(PlayerState& state, qint64 amount, MoneyCause cause);
// The signed pocket plus delta (a reward, a theft); a money text that does not convert
// stays as it is.
void add(PlayerState& state, qint64 delta, MoneyCause cause);
// The pocket magnitude minus the amount (a training fee, a shop price); a money text
// that does not convert stays as it is.
void charge(PlayerState& state, qint32 amount, MoneyCause cause);
// The pocket magnitude plus a day's wage, added in floating point so that a fractional
// wage text still pays; a money text that does not convert stays as it is.
void earn(PlayerState& state, double wage);

// The bank balance; empty when the bank text does not convert.
std::optional<qint32> bank(const PlayerState& state);
void setBank(PlayerState& state, qint64 amount);

}  // namespace Wallet

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class RandomSource;

// Money lives only as label texts: the pocket as "<digits>$", the bank as "<digits>".
// These helpers convert between those texts and 32-bit amounts; a failed conversion
// is an empty optional, never an exception.
namespace Money {

// Whether a text reads as a decimal number: blanks around it, a sign, a fraction and
// an exponent allowed; the empty text is not a number.
bool isNumber(const QString& text);

// A number text rounded to a 32-bit whole number; empty when it is not a number or
// lies outside the 32-bit range.
std::optional<qint32> toWhole(const QString& text);

// A fractional value rounded half-to-even; empty outside the 32-bit range.
std::optional<qint32> toWhole(double value);

// The magnitude; 0 for the most negative value, whose magnitude does not fit.
qint32 ToCeloe(qint32 Tsifra);

// The pocket text without its last character, whatever it is, as a whole number.
std::optional<qint32> ReadMoney(const QString& moneyText);
QString WriteMoney(qint64 amount);

std::optional<qint32> ReadBank(const QString& bankText);
QString WriteBank(qint64 amount);

// A draw r scaled to 0..scale, rounded and passed through ToCeloe, as every random
// decision of the game forms it.
qint32 drawWhole(RandomSource& random, qint32 scale);

// Amounts past the 32-bit range are written as the nearest 32-bit value, so every
// later read still converts.
qint32 saturate(qint64 amount);

}  // namespace Money

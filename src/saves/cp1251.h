#pragma once

#include <QByteArray>
#include <QString>

// Texts in files and in the cipher are single-byte Windows-1251, one byte per UTF-16
// unit. Every byte value decodes to one character and encodes back to the same byte:
// 0x98, which the code page leaves undefined, travels as U+0098, so enciphered texts
// holding any byte survive the round trip. A character outside the code page (Latin
// accents, CJK, each half of a surrogate pair, C1 controls other than U+0098) is
// written as '?'.
namespace Cp1251 {

QByteArray fromUnicode(const QString& text);
QString toUnicode(const QByteArray& bytes);

}  // namespace Cp1251

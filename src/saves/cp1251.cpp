/*
 * Converts between UTF-16 text and Windows-1251 bytes. Both directions split the range alike:
 * ASCII unchanged, the main Cyrillic letters by a fixed offset, the rest through one table that
 * encode searches and decode indexes. Sharing that table keeps the two in step, so a changed entry
 * affects both.
 */
#include "saves/cp1251.h"

#include <array>

namespace {

// The characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char16_t kFirstCyrillic = 0x0410;
constexpr char16_t kLastCyrillic = 0x044F;
constexpr unsigned char kCyrillicByte = 0xC0;
constexpr char kReplacement = '?';

char encode(char16_t unit)
{
    if (unit < 0x80)
        return static_cast<char>(unit);
    // U+0430 lies 0x20 above the first letter and becomes 0xE0, without a table search.
    if (unit >= kFirstCyrillic && unit <= kLastCyrillic)
        return static_cast<char>(kCyrillicByte + (unit - kFirstCyrillic));
    // The position gives the byte: U+20AC stands at index 8 and becomes 0x88.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return kReplacement;
}

char16_t decode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= kCyrillicByte)
        return static_cast<char16_t>(kFirstCyrillic + (byte - kCyrillicByte));
    return kUpperHalf[byte - 0x80];
}

}  // namespace

namespace Cp1251 {

QByteArray fromUnicode(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = encode(text.at(i).unicode());
    return bytes;
}

QString toUnicode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(decode(static_cast<unsigned char>(bytes.at(i))));
    return text;
}

}  // namespace Cp1251

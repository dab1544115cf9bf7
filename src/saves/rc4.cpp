/*
 * Enciphers byte arrays, texts and files with RC4; since the key stream is applied by XOR, the
 * same routine also deciphers. Texts and files all pass through EncryptByte, which refreshes the
 * cached schedule if the key changed and then works on a copy of it. Files are read whole,
 * enciphered in memory and written out, for in-place work under a temporary name that then
 * replaces the input. The hex conversions share m_buffer and clear it before and after use.
 */
#include "saves/rc4.h"

#include "saves/cp1251.h"
#include "shell/file_replace.h"
#include "shell/random_source.h"
#include "shell/rounding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

constexpr qsizetype kBufferStep = 1024;
constexpr double kTempNumberRange = 1000.0;

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // readAll() returns what it has got even when reading fails, so error() must tell a partial
    // result from a whole file.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    // close() writes out what is still buffered, so the error state is read after it.
    file.close();
    return file.error() == QFileDevice::NoError;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The value of a piece as far as it is hex digits: "1Z" is 1, "ZZ" is 0.
int hexPrefixValue(QStringView piece)
{
    int value = 0;
    for (const QChar c : piece) {
        const int digit = hexDigit(c.unicode());
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

// Members are initialised in the order of their declaration: m_ownRandom must stay declared before
// m_random, which refers to the object it owns.
clsRC4::clsRC4(QObject* parent)
    : QObject(parent), m_ownRandom(std::make_unique<TimeOfDayRandom>()), m_random(*m_ownRandom)
{
    std::iota(m_schedule.begin(), m_schedule.end(), 0);
}

clsRC4::clsRC4(RandomSource& random, QObject* parent) : QObject(parent), m_random(random)
{
    std::iota(m_schedule.begin(), m_schedule.end(), 0);
}

// Defined here because std::unique_ptr needs the complete RandomSource to delete it, and the
// header only declares that class.
clsRC4::~clsRC4() = default;

bool clsRC4::Key(const QString& New_Value)
{
    if (New_Value.isEmpty())
        return false;
    if (New_Value == m_keyText)
        return true;
    m_keyText = New_Value;
    const QByteArray key = Cp1251::fromUnicode(New_Value);
    // Mixing must start from the identity permutation again; on top of the former schedule, the
    // stream would depend on the keys used before.
    std::iota(m_schedule.begin(), m_schedule.end(), 0);
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        // A key shorter than 256 bytes repeats: with 5 bytes, i = 7 takes byte 2. Bytes beyond the
        // first 256 have no effect.
        j = (j + m_schedule[i] + static_cast<quint8>(key.at(i % key.size()))) & 0xFF;
        std::swap(m_schedule[i], m_schedule[j]);
    }
    ++m_scheduleCount;
    return true;
}

// In EncryptByte and cipherFile a parameter named Key hides the method of that name, so they set
// the key through this one.
void clsRC4::useKey(const QString& key)
{
    if (!key.isEmpty())
        Key(key);
}

void clsRC4::EncryptByte(QByteArray& byteArray, const QString& Key)
{
    useKey(Key);
    // The loop swaps entries as it goes. Done on m_schedule itself, this would spoil the cache,
    // and a second call with the same key would no longer undo the first.
    std::array<quint8, 256> state = m_schedule;
    int i = 0;
    int j = 0;
    const qsizetype n = byteArray.size();
    const auto total = static_cast<double>(n);
    double threshold = 0;
    int lastRaised = -1;
    for (qsizetype k = 0; k < n; ++k) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        byteArray[k] = static_cast<char>(byteArray.at(k) ^ state[(state[i] + state[j]) & 0xFF]);
        if (static_cast<double>(k) >= threshold) {
            const int percent = static_cast<int>(std::floor(static_cast<double>(k) / total * 100));
            // The next report is due one byte past the start of the next percent. With 200 bytes,
            // k = 0 reports 0 and sets 3, k = 3 reports 1 and sets 5. Short data skips values: 4
            // bytes report 0, 25, 50 and 75.
            threshold = roundHalfEven((percent + 1) / 100.0 * total + 1);
            lastRaised = percent;
            emit Progress(percent);
        }
    }
    // k stays below n, so the loop normally stops short of 100. For an empty array this is the
    // only signal.
    if (lastRaised != 100)
        emit Progress(100);
}

void clsRC4::DecryptByte(QByteArray& byteArray, const QString& Key)
{
    EncryptByte(byteArray, Key);
}

QString clsRC4::EncryptString(const QString& Text, const QString& Key, bool OutputInHex)
{
    QByteArray bytes = Cp1251::fromUnicode(Text);
    EncryptByte(bytes, Key);
    const QString enciphered = Cp1251::toUnicode(bytes);
    return OutputInHex ? TextToHex(enciphered) : enciphered;
}

QString clsRC4::DecryptString(QString& Text, const QString& Key, bool IsTextInHex)
{
    if (IsTextInHex)
        Text = HexToText(Text);
    QByteArray bytes = Cp1251::fromUnicode(Text);
    DecryptByte(bytes, Key);
    return Cp1251::toUnicode(bytes);
}

bool clsRC4::EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite, const QString& Key)
{
    return cipherFile(InFile, OutFile, Overwrite, Key);
}

// An output that holds data is replaced when Overwrite is true, as for enciphering.
bool clsRC4::DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite, const QString& Key)
{
    return cipherFile(InFile, OutFile, Overwrite, Key);
}

bool clsRC4::cipherFile(const QString& InFile, QString OutFile, bool Overwrite, const QString& Key)
{
    // The key is in force afterwards whichever step fails.
    useKey(Key);
    const bool inPlace = InFile == OutFile;
    if (inPlace) {
        // A draw of 0.25 gives the suffix ".tmp250".
        const auto number = static_cast<int>(roundHalfEven(m_random.next() * kTempNumberRange));
        OutFile = InFile + QStringLiteral(".tmp") + QString::number(number);
    }
    // Tested before any output is touched, so a missing or empty input leaves an existing output
    // as it was.
    if (!FileHasData(InFile))
        return false;
    // This covers the temporary name too: without Overwrite, a leftover file with data under that
    // name makes the call fail.
    if (!Overwrite && FileHasData(OutFile))
        return false;
    // Read before the old output is removed, so an unreadable input does not cost the existing
    // output.
    std::optional<QByteArray> data = readWhole(InFile);
    if (!data)
        return false;
    EncryptByte(*data, Key);
    if (FileHasData(OutFile) && !QFile::remove(OutFile))
        return false;
    // A temporary file that failed half-way is of no use: the input is still whole.
    const auto dropTemporary = [&] {
        if (inPlace)
            QFile::remove(OutFile);
        return false;
    };
    if (!writeWhole(OutFile, *data))
        return dropTemporary();
    // During an in-place run, handlers called here still find the old content under InFile. The
    // new bytes are already written, so setting another key on this object does not change them.
    QCoreApplication::processEvents();
    // Any result other than 0 counts as a failure, and the temporary file is then dropped.
    if (inPlace && replaceFile(OutFile, InFile) != 0)
        return dropTemporary();
    return true;
}

bool clsRC4::FileHasData(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

void clsRC4::ResetBuffer()
{
    m_buffer.clear();
    m_buffer.reserve(kBufferStep);
}

// Capacity grows in steps of 1,024: from 1,024, a need of 1,025 bytes asks for 2,048. This spares
// most of the tiny appends of the hex conversions a reallocation.
void clsRC4::AppendBuffer(const QByteArray& bytes)
{
    const qsizetype needed = m_buffer.size() + bytes.size();
    if (needed > m_buffer.capacity()) {
        qsizetype capacity = m_buffer.capacity();
        while (capacity < needed)
            capacity += kBufferStep;
        m_buffer.reserve(capacity);
    }
    m_buffer.append(bytes);
}

QString clsRC4::BufferText() const
{
    return Cp1251::toUnicode(m_buffer);
}

QString clsRC4::TextToHex(const QString& text)
{
    ResetBuffer();
    // toHex() gives two digits even for small bytes, 0x0A as "0A"; HexToText depends on this
    // because it reads in pairs.
    for (const char byte : Cp1251::fromUnicode(text))
        AppendBuffer(QByteArray(1, byte).toHex().toUpper());
    const QString hex = BufferText();
    ResetBuffer();
    return hex;
}

QString clsRC4::HexToText(const QString& text)
{
    ResetBuffer();
    // mid() stops at the end of the text, so an odd last digit forms a piece of its own: "41F"
    // gives the bytes 0x41 and 0x0F.
    for (qsizetype at = 0; at < text.size(); at += 2)
        AppendBuffer(QByteArray(1, static_cast<char>(hexPrefixValue(QStringView(text).mid(at, 2)))));
    const QString plain = BufferText();
    ResetBuffer();
    return plain;
}

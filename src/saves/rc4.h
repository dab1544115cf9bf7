#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class RandomSource;

// RC4 over byte arrays, texts and whole files. Every call starts the key stream from its
// beginning, so deciphering needs one call over the whole data, and enciphering twice
// gives the plain data back. Key texts and texts become bytes through Windows-1251.
// An operation given a non-empty key first sets it as the object's key; an empty key
// leaves the current one in force. Until a key is set the schedule is the identity
// permutation (a caller that enciphers without any key gets a stream, not the plain data).
class clsRC4 : public QObject {
    Q_OBJECT

public:
    // The temporary name of an in-place file operation draws from `random`, which must
    // outlive the object; the first constructor uses its own TimeOfDayRandom.
    explicit clsRC4(QObject* parent = nullptr);
    explicit clsRC4(RandomSource& random, QObject* parent = nullptr);
    ~clsRC4() override;

    // True when the output was written. The same path as input and output enciphers the
    // file in place through a temporary file beside it; any failure gives false. Pending
    // events run once while the new data lies under the temporary name.
    [[nodiscard]] bool EncryptFile(const QString& InFile, const QString& OutFile, bool Overwrite, const QString& Key);
    [[nodiscard]] bool DecryptFile(const QString& InFile, const QString& OutFile, bool Overwrite, const QString& Key);

    void DecryptByte(QByteArray& byteArray, const QString& Key);
    // With OutputInHex the result is two upper-case hex digits per byte; otherwise one
    // character per byte, control characters included.
    QString EncryptString(const QString& Text, const QString& Key, bool OutputInHex);
    // With IsTextInHex the caller's Text is replaced by its hex reading first.
    QString DecryptString(QString& Text, const QString& Key, bool IsTextInHex);
    void EncryptByte(QByteArray& byteArray, const QString& Key);

    // Sets the key; the schedule is computed again only when the text differs from the
    // stored one. An empty text is refused: false, and the key in force stays.
    bool Key(const QString& New_Value);

    // How many schedules the object has computed; the cache of the schedule shows here.
    int scheduleCount() const { return m_scheduleCount; }

    // Whether a regular file exists at the path and holds at least one byte.
    static bool FileHasData(const QString& path);

signals:
    // From 0 rising to exactly one 100 per byte operation.
    void Progress(int Percent);

private:
    bool cipherFile(const QString& InFile, QString OutFile, bool Overwrite, const QString& Key);
    void useKey(const QString& key);
    void ResetBuffer();
    void AppendBuffer(const QByteArray& bytes);
    QString BufferText() const;
    QString HexToText(const QString& text);
    QString TextToHex(const QString& text);

    std::unique_ptr<RandomSource> m_ownRandom;
    RandomSource& m_random;
    QString m_keyText;
    std::array<quint8, 256> m_schedule{};
    int m_scheduleCount = 0;
    QByteArray m_buffer;
};

#include "shell/save_file.h"

#include "shell/file_replace.h"
#include "shell/rc4.h"
#include "shell/save_keys.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace {

std::optional<QByteArray> readRecordBytes(const QString& path)
{
    if (!clsRC4::FileHasData(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() < SaveRecord::kSize)
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<SaveRecord> readSaveFile(const QString& path, clsRC4& cipher)
{
    std::optional<SaveRecord> record;
    if (std::optional<QByteArray> bytes = readRecordBytes(path)) {
        // One pass over the whole file, as the file was enciphered.
        cipher.DecryptByte(*bytes, SaveKeys::saveKey());
        record = SaveRecord::fromBytes(*bytes);
    }
    cipher.Key(SaveKeys::dummyKey());
    return record;
}

QString writeSaveFile(const QString& path, const SaveRecord& record, clsRC4& cipher)
{
    QByteArray bytes = record.toBytes();
    cipher.EncryptByte(bytes, SaveKeys::saveKey());

    // The player reads the C library's own description of the failure, in the language
    // of the system.
    const int error = replaceFileContents(path, bytes);
    const QString failure = error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
    QCoreApplication::processEvents();
    cipher.Key(SaveKeys::dummyKey());
    return failure;
}

bool deleteSaveFile(const QString& path)
{
    return QFile::remove(path);
}

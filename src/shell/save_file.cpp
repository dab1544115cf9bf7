#include "shell/save_file.h"

#include "shell/rc4.h"
#include "shell/save_keys.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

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

    // QSaveFile writes beside the target, syncs the data to disk on commit and renames
    // it over the old save in one step; on failure the temporary file is removed.
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failure = file.errorString();
    QCoreApplication::processEvents();
    cipher.Key(SaveKeys::dummyKey());
    return failure;
}

bool deleteSaveFile(const QString& path)
{
    return QFile::remove(path);
}

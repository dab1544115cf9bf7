#include "saves/save_file.h"

#include "saves/rc4.h"
#include "saves/save_failure_text.h"
#include "saves/save_keys.h"
#include "shell/file_replace.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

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

SaveResult writeSaveFile(const QString& path, const SaveRecord& record, clsRC4& cipher)
{
    QByteArray bytes = record.toBytes();
    cipher.EncryptByte(bytes, SaveKeys::saveKey());

    const int error = replaceFileContents(path, bytes);
    const SaveResult result = error == 0 ? SaveResult::written() : SaveResult::failed(saveFailureText(error));
    QCoreApplication::processEvents();
    cipher.Key(SaveKeys::dummyKey());
    return result;
}

QString heldSaveText(const QString& path)
{
    return isHeldByAnotherProgram(path) ? saveFailureText(EBUSY) : QString();
}

bool deleteSaveFile(const QString& path)
{
    return QFile::remove(path);
}

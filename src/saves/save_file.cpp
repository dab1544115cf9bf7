#include "saves/save_file.h"

#include "saves/rc4.h"
#include "saves/save_failure_text.h"
#include "saves/save_keys.h"
#include "shell/file_replace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // SaveRecord::fromBytes fills missing bytes with zeros, so a cut file of 6039 bytes has to be
    // refused here.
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
    // Outside the branch, so a failed read resets the key too.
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
    // A game deleted by mistake can still be fetched back from the desktop's trash.
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash))
        return QFile::remove(path);
    if (!QDir::isRelativePath(inTrash))
        return true;
    // Qt 6.4 on a desktop with no trash to be made moves the file into "files" (and its
    // note into "info") below the working folder, wherever that is: delete it there.
    const QFileInfo moved(inTrash);
    QDir trash = moved.absoluteDir();
    trash.cdUp();
    QFile::remove(trash.filePath(QStringLiteral("info/") + moved.fileName() + QStringLiteral(".trashinfo")));
    const bool removed = QFile::remove(inTrash);
    trash.rmdir(QStringLiteral("files"));
    trash.rmdir(QStringLiteral("info"));
    return removed;
}

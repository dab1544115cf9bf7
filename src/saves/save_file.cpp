#include "saves/save_file.h"

#include "saves/rc4.h"
#include "saves/save_failure_text.h"
#include "saves/save_keys.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes `bytes` to a new file beside `path`, syncs it to disk and renames it over
// `path`, which replaces the old save even when that file is read-only. Returns 0, or
// the error number of the step that failed; the new file is removed then.
int replaceWhole(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    // mkstemp makes the file private to its owner; a save gets a new file's permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    for (qsizetype written = 0; error == 0 && written < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (count >= 0)
            written += count;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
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

    const int error = replaceWhole(path, bytes);
    const SaveResult result = error == 0 ? SaveResult::written() : SaveResult::failed(saveFailureText(error));
    QCoreApplication::processEvents();
    cipher.Key(SaveKeys::dummyKey());
    return result;
}

bool deleteSaveFile(const QString& path)
{
    return QFile::remove(path);
}

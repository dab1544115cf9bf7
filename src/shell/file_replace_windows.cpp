#include "shell/file_replace.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <windows.h>

namespace {

// The errno value of the same cause: the player then reads the text a player on Linux
// reads for it. Causes without a counterpart are reported as an input/output error.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    // Another program holds the file: an antivirus or a backup tool, which lets go of it
    // soon. Not a matter of rights, which the player would then go and change.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return EIO;
    }
}

int lastErrno()
{
    return errnoOf(::GetLastError());
}

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Windows refuses to replace a file another program holds open with "access denied", as
// it refuses a player without rights; only opening the file alone tells the two apart.
bool isHeldByAnother(const std::wstring& path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                      nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return false;
    }
    const DWORD failure = ::GetLastError();
    return failure == ERROR_SHARING_VIOLATION || failure == ERROR_LOCK_VIOLATION;
}

// Windows calls a folder that is a plain file a missing path; Linux says "not a folder".
bool isPlainFile(const QString& path)
{
    const DWORD attributes = ::GetFileAttributesW(nativePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// MoveFileEx replaces an existing file in one step but refuses a read-only one, which
// rename(2) replaces as long as the folder takes a new name: the mark is taken off the
// old file first and put back when the replacing fails.
int replaceFile(const QString& from, const QString& to)
{
    const std::wstring source = nativePath(from);
    const std::wstring target = nativePath(to);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return EISDIR;
    const bool readOnly = exists && (attributes & FILE_ATTRIBUTE_READONLY);
    if (readOnly && !::SetFileAttributesW(target.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)))
        return lastErrno();
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    DWORD failure = ::GetLastError();
    if (failure == ERROR_ACCESS_DENIED && exists && isHeldByAnother(target))
        failure = ERROR_SHARING_VIOLATION;
    if (readOnly)
        ::SetFileAttributesW(target.c_str(), attributes);
    return errnoOf(failure);
}

int replaceFileContents(const QString& path, const QByteArray& bytes)
{
    // A name of its own beside the target, as mkstemp would make it.
    QString temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary =
            path + QStringLiteral(".%1").arg(QRandomGenerator::system()->bounded(0x1000000), 6, 16, QLatin1Char('0'));
        file = ::CreateFileW(nativePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD failure = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
        if (failure == ERROR_PATH_NOT_FOUND && isPlainFile(QFileInfo(path).path()))
            return ENOTDIR;
        if (failure != ERROR_SUCCESS && (failure != ERROR_FILE_EXISTS || attempt == 100))
            return errnoOf(failure);
    }
    int error = 0;
    for (qsizetype written = 0; error == 0 && written < bytes.size();) {
        DWORD count = 0;
        const auto chunk = static_cast<DWORD>(qMin<qsizetype>(bytes.size() - written, 1 << 20));
        if (::WriteFile(file, bytes.constData() + written, chunk, &count, nullptr))
            written += count;
        else
            error = lastErrno();
    }
    if (error == 0 && !::FlushFileBuffers(file))
        error = lastErrno();
    if (!::CloseHandle(file) && error == 0)
        error = lastErrno();
    if (error == 0)
        error = replaceFile(temporary, path);
    if (error != 0)
        ::DeleteFileW(nativePath(temporary).c_str());
    return error;
}

bool isHeldByAnotherProgram(const QString& path)
{
    return isHeldByAnother(nativePath(path));
}

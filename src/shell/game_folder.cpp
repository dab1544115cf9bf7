/*
 * Picks the folder the game keeps its saves in. gameFolderFor collects the system's program
 * folders and the player's data folder and hands them to resolveGameFolder, which compares paths
 * first and then tries real writes.
 */
#include "shell/game_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

bool isWritableFolder(const QString& folder)
{
    // QDir takes an empty path for the current folder, so it is refused first.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The X's become a unique name, and the probe file is removed when the object goes out of
    // scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kernova-probe-XXXXXX")));
    return probe.open();
}

QStringList systemProgramFolders()
{
#ifdef Q_OS_WIN
    QStringList folders;
    // A 32-bit and a 64-bit process see different values here, so all three are asked; a folder
    // listed twice does no harm.
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty())
            folders.append(QDir::fromNativeSeparators(folder));
    }
    return folders;
#else
    return QStringLiteral(KERNOVA_SYSTEM_BINDIRS).split(QLatin1Char(':'));
#endif
}

QString playerDataFolder()
{
#ifdef Q_OS_WIN
    // %APPDATA%, the roaming folder that Windows keeps with the player's account.
    const QString data = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    // An empty base stays empty, as joining the name to it would give a path relative to the
    // current folder.
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("kernova"));
}

namespace {

// Windows compares file names without regard to case.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

QString comparablePath(const QString& path)
{
    // Resolves symbolic links, so a linked folder matches its target; the result is empty for a
    // path that does not exist, which is then only tidied as text.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// A program installed system-wide lies in such a folder or, on Windows, in a folder of
// its own below Program Files.
bool sameOrBelow(const QString& folder, const QString& top)
{
    if (folder.isEmpty() || top.isEmpty())
        return false;
    const QString inner = comparablePath(folder);
    const QString outer = comparablePath(top);
    // The character after the prefix must be a slash: below "/usr/games", "/usr/games/kernova"
    // matches and "/usr/games2" does not. A top such as "/" already ends in one.
    return inner.compare(outer, kPathCase) == 0
           || (inner.startsWith(outer, kPathCase)
               && (outer.endsWith(QLatin1Char('/')) || inner.at(outer.size()) == QLatin1Char('/')));
}

}  // namespace

QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder,
                          const QStringList& installFolders)
{
    const bool systemWide = std::any_of(installFolders.begin(), installFolders.end(),
                                        [&](const QString& folder) { return sameOrBelow(programFolder, folder); });
    if (!systemWide && isWritableFolder(programFolder))
        return programFolder;
    // Reached only once the program's folder is ruled out, so a game run from its own writable
    // folder creates no data folder.
    if (!userDataFolder.isEmpty() && QDir().mkpath(userDataFolder) && isWritableFolder(userDataFolder))
        return userDataFolder;
    return programFolder;
}

QString gameFolderFor(const QString& programFolder)
{
    return resolveGameFolder(programFolder, playerDataFolder(), systemProgramFolders());
}

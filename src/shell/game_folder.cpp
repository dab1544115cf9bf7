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
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty())
            folders.append(QDir::fromNativeSeparators(folder));
    }
    // The folder Windows names for programs of one player (FOLDERID_UserProgramFiles),
    // where the installer puts a game installed for the player alone.
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty())
        folders.append(QDir(QDir::fromNativeSeparators(local)).filePath(QStringLiteral("Programs")));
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

// An installed program lies in such a folder or, on Windows, in a folder of its own
// below Program Files or the player's program folder.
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

bool isInstalled(const QString& programFolder, const QStringList& installFolders)
{
    return std::any_of(installFolders.begin(), installFolders.end(),
                       [&](const QString& folder) { return sameOrBelow(programFolder, folder); });
}

bool isPortable(const QString& programFolder)
{
    return !programFolder.isEmpty() && QFileInfo(QDir(programFolder).filePath(portableMarkerName())).isFile();
}

}  // namespace

QString portableMarkerName()
{
    return QStringLiteral("portable.txt");
}

QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder,
                          const QStringList& installFolders)
{
    // A stick carried from machine to machine keeps its games with it, even where its
    // folder cannot be written: a save then reports why, and nothing lands in a
    // machine's profile behind the player's back.
    if (isPortable(programFolder))
        return programFolder;
    if (!isInstalled(programFolder, installFolders) && isWritableFolder(programFolder))
        return programFolder;
    if (!userDataFolder.isEmpty() && QDir().mkpath(userDataFolder) && isWritableFolder(userDataFolder))
        return userDataFolder;
    return programFolder;
}

bool isReadOnlyFallback(const QString& programFolder, const QStringList& installFolders)
{
    return !isPortable(programFolder) && !isInstalled(programFolder, installFolders)
           && !isWritableFolder(programFolder);
}

bool isFirstNoteIn(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QFile mark(QDir(folder).filePath(QStringLiteral(".kernova-noted")));
    // NewOnly: whoever creates the mark is the first, however many games run at once.
    return mark.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

QString gameFolderFor(const QString& programFolder)
{
    return resolveGameFolder(programFolder, playerDataFolder(), systemProgramFolders());
}

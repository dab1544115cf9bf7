#include "shell/game_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

bool isWritableFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kernova-probe-XXXXXX")));
    return probe.open();
}

QStringList systemProgramFolders()
{
    return QStringLiteral(KERNOVA_SYSTEM_BINDIRS).split(QLatin1Char(':'));
}

QString playerDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("kernova"));
}

namespace {

bool sameFolder(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    return canonicalA.isEmpty() ? QDir::cleanPath(a) == QDir::cleanPath(b) : canonicalA == canonicalB;
}

}  // namespace

QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder,
                          const QStringList& installFolders)
{
    const bool systemWide = std::any_of(installFolders.begin(), installFolders.end(),
                                        [&](const QString& folder) { return sameFolder(programFolder, folder); });
    if (!systemWide && isWritableFolder(programFolder))
        return programFolder;
    if (!userDataFolder.isEmpty() && QDir().mkpath(userDataFolder) && isWritableFolder(userDataFolder))
        return userDataFolder;
    return programFolder;
}

QString gameFolderFor(const QString& programFolder)
{
    return resolveGameFolder(programFolder, playerDataFolder(), systemProgramFolders());
}

#include "shell/game_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

bool isWritableFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kernova-probe-XXXXXX")));
    return probe.open();
}

QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder)
{
    if (isWritableFolder(programFolder))
        return programFolder;
    if (!userDataFolder.isEmpty() && QDir().mkpath(userDataFolder) && isWritableFolder(userDataFolder))
        return userDataFolder;
    return programFolder;
}

#pragma once

#include <QString>
#include <QStringList>

// The folder of saves and temporary files: the program's own folder when it can be
// written to, otherwise (a system-wide install) the player's data folder of the game,
// created on the way. A program started from one of `installFolders` or a folder below
// one, where the game is installed system-wide, counts as such even when its folder
// can be written (by root or an administrator), so saves never land among the system's
// programs. When neither can be
// written, the program's folder all the same: the game still runs and a save reports
// why it failed.
QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder,
                          const QStringList& installFolders = {});

// The folder of the game whose program lies in `programFolder`, on this system and for
// this player: resolveGameFolder with the player's data folder and the system's program
// folders.
QString gameFolderFor(const QString& programFolder);

// The folders a system-wide install puts the program in: the games folder below the
// install prefix, and /usr/games, where the Debian package puts it; on Windows the
// Program Files folders, below which the installer puts it.
QStringList systemProgramFolders();

// The player's data folder of the game, ~/.local/share/kernova (below XDG_DATA_HOME
// when that is set); on Windows %APPDATA%\kernova. It does not move with the organisation the application names.
QString playerDataFolder();

// True when a file can be created in `folder` (tried for real: root ignores modes).
bool isWritableFolder(const QString& folder);

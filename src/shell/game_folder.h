#pragma once

#include <QString>
#include <QStringList>

// The folder of saves and temporary files: the program's own folder when it can be
// written to, otherwise (an installed game) the player's data folder of the game,
// created on the way. A program started from one of `installFolders` or a folder below
// one, where the game is installed, counts as such even when its folder can be written
// (by root, an administrator, or the player who installed it for himself), so saves
// never land among the programs. A program folder holding the portable marker keeps
// the saves wherever it is. When neither can be written, the program's folder all the
// same: the game still runs and a save reports why it failed.
QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder,
                          const QStringList& installFolders = {});

// True when resolveGameFolder sends the saves of `programFolder` to the player's data
// folder only because the program's folder cannot be written: not installed, no marker.
bool isReadOnlyFallback(const QString& programFolder, const QStringList& installFolders);

// The file whose presence beside the program makes a portable copy of the game, as the
// portable zip of the Windows edition carries it.
QString portableMarkerName();

// The folder of the game whose program lies in `programFolder`, on this system and for
// this player: resolveGameFolder with the player's data folder and the system's program
// folders.
QString gameFolderFor(const QString& programFolder);

// The folders an install puts the program in: the games folder below the install
// prefix, and /usr/games, where the Debian package puts it; on Windows the Program
// Files folders and the player's own %LOCALAPPDATA%\Programs, below which the
// installer puts it for all users or for the player alone.
QStringList systemProgramFolders();

// The player's data folder of the game, ~/.local/share/kernova (below XDG_DATA_HOME
// when that is set); on Windows %APPDATA%\kernova. It does not move with the organisation the application names.
QString playerDataFolder();

// True when a file can be created in `folder` (tried for real: root ignores modes).
bool isWritableFolder(const QString& folder);

// True the first time it is asked for `folder`, false ever after: it leaves a mark
// there (and false when the mark cannot be left, so the game never repeats itself).
bool isFirstNoteIn(const QString& folder);

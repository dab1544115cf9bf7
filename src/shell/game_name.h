#pragma once

#include <QList>
#include <QString>

// Whether a typed game name can be used as a plain file name in the game folder:
// no path separator, not "." or "..", no control character, and short enough that
// the save file and its temporary companions fit the file system's name limit. On
// Windows also none of the characters Windows keeps out of file names (< > : " | ? *),
// no dot or space at the end, and no device name (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9) in any letter case, with or without an extension.
bool isPlainGameName(const QString& name);

// The save file of a game: the folder, the name and ".kns".
QString saveFilePath(const QString& folder, const QString& name);

// A saved game of the game folder: the name the player sees and the file it is kept in.
struct SavedGame {
    QString name;
    QString path;
};

// The saved games of `folder` in the order of their file names, letter case aside:
// every file whose name ends in ".kns" after at least one character, the name being
// what comes before. On Windows the ending may be written in any letter case, as
// Windows itself matches "*.kns"; the path then keeps the file's own spelling, so that
// a game loaded from "X.KNS" is saved back into it.
QList<SavedGame> savedGames(const QString& folder);

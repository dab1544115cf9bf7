#pragma once

#include <QString>

// The folder of saves and temporary files: the program's own folder when it can be
// written to, otherwise (a system-wide install) the player's data folder of the game,
// created on the way. When neither can be written, the program's folder all the same:
// the game still runs and a save reports why it failed.
QString resolveGameFolder(const QString& programFolder, const QString& userDataFolder);

// True when a file can be created in `folder` (tried for real: root ignores modes).
bool isWritableFolder(const QString& folder);

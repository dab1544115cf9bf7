#pragma once

#include "saves/save_record.h"
#include "saves/save_result.h"

#include <QString>

#include <optional>

class clsRC4;

// The saved game on disk is the record enciphered under the save key. Each function
// leaves `cipher` holding the dummy key, never the save key.

// The record of a saved game, deciphered in memory; the file itself is never changed.
// Empty when there is no record to read: a missing, empty or unreadable file, a folder,
// or fewer bytes than one record. The file is left as it is; only an empty one is a new
// game, the start window refuses the others.
// Bytes after the record are deciphered with it but not read.
std::optional<SaveRecord> readSaveFile(const QString& path, clsRC4& cipher);

// Writes the enciphered record under `path` through a temporary file in the same folder
// that is synced and then renamed over the old save, so a crash leaves either the old
// save or the new one, never a plain record; a read-only save in a writable folder is
// replaced too. Pending events run once afterwards. A failure carries the description
// of it the player reads (saveFailureText).
SaveResult writeSaveFile(const QString& path, const SaveRecord& record, clsRC4& cipher);

// What the player reads when the saved game at `path` cannot be read because another
// program holds it; empty when nothing holds it. Opened as a new game instead, its next
// save would replace the old one.
[[nodiscard]] QString heldSaveText(const QString& path);

// Moves the file to the desktop's trash (the freedesktop trash, the Recycle Bin), or
// deletes it where the folder has no trash. True when the file has left the folder.
[[nodiscard]] bool deleteSaveFile(const QString& path);

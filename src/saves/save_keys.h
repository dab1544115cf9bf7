#pragma once

#include <QString>

// The keys of the save files, chosen when the game is built. The save key itself is
// kept only enciphered with the unlock key and is deciphered afresh on every call, so
// it never lies plain in the program file.
namespace SaveKeys {

QString saveKey();
// Held by the game's cipher between save-file operations instead of the save key.
QString dummyKey();

}  // namespace SaveKeys

/*
 * Deciphers the stored save key through a cipher local to each call, so the game's own cipher
 * keeps its key.
 */
#include "saves/save_keys.h"

#include "saves/cp1251.h"
#include "saves/rc4.h"
#include "saves/stored_save_key.h"

#include <QByteArray>

namespace SaveKeys {

QString saveKey()
{
    // sizeof gives the length, so a zero byte cannot end the key early.
    QString stored = Cp1251::toUnicode(
        QByteArray(reinterpret_cast<const char*>(StoredKeys::kSaveKey), sizeof StoredKeys::kSaveKey));
    clsRC4 cipher;
    return cipher.DecryptString(stored, QString::fromLatin1(StoredKeys::kUnlockKey), false);
}

QString dummyKey()
{
    return QString::fromLatin1(StoredKeys::kDummyKey);
}

}  // namespace SaveKeys

// Build-time tool: reads the three save-file keys, one a line (their forms are checked
// when the build is configured), and writes the header the game compiles, in which the
// save key appears only enciphered with the unlock key.
#include "saves/cp1251.h"
#include "saves/rc4.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const char* message)
{
    std::fprintf(stderr, "kernova_keygen: %s\n", message);
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return fail("usage: kernova_keygen <keys file> <header to write>");
    QFile keysFile(QFile::decodeName(argv[1]));
    if (!keysFile.open(QIODevice::ReadOnly))
        return fail("cannot read the keys file");
    const QStringList keys = QString::fromUtf8(keysFile.readAll()).split(u'\n');
    if (keys.size() < 3)
        return fail("the keys file needs the save, unlock and dummy keys, one a line");
    const QString& saveKey = keys.at(0);
    const QString& unlockKey = keys.at(1);
    const QString& dummyKey = keys.at(2);

    clsRC4 cipher;
    const QByteArray stored = Cp1251::fromUnicode(cipher.EncryptString(saveKey, unlockKey, false));

    QByteArray header =
        "// Written by kernova_keygen from the build settings; do not edit.\n"
        "#pragma once\n\n"
        "namespace StoredKeys {\n\n"
        "inline constexpr unsigned char kSaveKey[] = {";
    for (qsizetype i = 0; i < stored.size(); ++i) {
        header += i == 0 ? "" : ", ";
        header += "0x" + QByteArray(1, stored.at(i)).toHex();
    }
    header += "};\n"
              "inline constexpr char kUnlockKey[] = \"" + unlockKey.toLatin1() + "\";\n"
              "inline constexpr char kDummyKey[] = \"" + dummyKey.toLatin1() + "\";\n\n"
              "}  // namespace StoredKeys\n";

    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(header) != header.size())
        return fail("cannot write the header");
    out.close();
    return out.error() == QFileDevice::NoError ? 0 : fail("cannot write the header");
}

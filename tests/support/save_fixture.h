#pragma once

#include "saves/rc4.h"
#include "shell/player_state.h"

#include <QFile>
#include <QTest>

// Whole-file reads and writes, and the cipher's stream over a buffer, for the tests of
// the cipher and the save file.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray enciphered(QByteArray bytes, const QString& key)
{
    clsRC4 cipher;
    cipher.EncryptByte(bytes, key);
    return bytes;
}

// Every field a save keeps is the same in both states (the name is not saved).
inline void compareSavedFields(const PlayerState& opened, const PlayerState& saved)
{
    QCOMPARE(opened.money(), saved.money());
    QCOMPARE(opened.bank(), saved.bank());
    QCOMPARE(opened.level(), saved.level());
    QCOMPARE(opened.job(), saved.job());
    QCOMPARE(opened.mood(), saved.mood());
    QCOMPARE(opened.dateTime(), saved.dateTime());
    QCOMPARE(opened.softFlags(), saved.softFlags());
    QCOMPARE(opened.compFlags(), saved.compFlags());
    QCOMPARE(opened.lastMission(), saved.lastMission());
}

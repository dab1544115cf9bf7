#include "rules/save_fixture.h"
#include "shell/cp1251.h"
#include "shell/random_source.h"
#include "shell/rc4.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

QList<int> progressOf(qsizetype length)
{
    clsRC4 cipher;
    QSignalSpy spy(&cipher, &clsRC4::Progress);
    QByteArray bytes(length, 'x');
    cipher.EncryptByte(bytes, QStringLiteral("Key"));
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

}  // namespace

class tst_Rc4 : public QObject {
    Q_OBJECT

private slots:
    void publishedVectors_data();
    void publishedVectors();
    void cipheringTwiceGivesThePlainBytes();
    void everyCallStartsTheStreamAfresh();
    void keyScheduleIsCachedPerText();
    void emptyKeyKeepsTheKeyInForce();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void hexReading_data();
    void hexReading();
    void progressValues_data();
    void progressValues();
    void progressRisesToOneHundredOnce();

    void inPlaceEmptyFileIsLeftAlone();
    void inPlaceReplacesTheFileAndLeavesNoTemporary();
    void inPlaceKeepsTheInputWholeWhileEventsRun();
    void inPlaceStaleTemporary_data();
    void inPlaceStaleTemporary();
    void inPlaceFailedWriteKeepsTheInput();
    void distinctOutput_data();
    void distinctOutput();
    void missingOrUnreadableInputFails();
    void failedFileOperationsStillSetTheKey_data();
    void failedFileOperationsStillSetTheKey();
};

void tst_Rc4::publishedVectors_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    QTest::newRow("Key") << "Key" << "Plaintext" << "BBF316E8D940AF0AD3";
    QTest::newRow("Wiki") << "Wiki" << "pedia" << "1021BF0420";
    QTest::newRow("Secret") << "Secret" << "Attack at dawn" << "45A01F645FC35B383552544B9BF5";
}

void tst_Rc4::publishedVectors()
{
    QFETCH(QString, key);
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    clsRC4 cipher;
    QCOMPARE(cipher.EncryptString(plain, key, true), hex);
    QByteArray bytes = plain.toLatin1();
    cipher.EncryptByte(bytes, key);
    QCOMPARE(bytes.toHex().toUpper(), hex.toLatin1());
}

void tst_Rc4::cipheringTwiceGivesThePlainBytes()
{
    const QByteArray plain = everyByte().repeated(5);
    clsRC4 cipher;
    QByteArray bytes = plain;
    cipher.EncryptByte(bytes, QStringLiteral("Ключ"));
    QVERIFY(bytes != plain);
    cipher.DecryptByte(bytes, QStringLiteral("Ключ"));
    QCOMPARE(bytes, plain);
    cipher.EncryptByte(bytes, QString());
    cipher.EncryptByte(bytes, QString());
    QCOMPARE(bytes, plain);
}

void tst_Rc4::everyCallStartsTheStreamAfresh()
{
    const QByteArray plain = everyByte();
    const QByteArray whole = enciphered(plain, QStringLiteral("Key"));
    clsRC4 cipher;
    QByteArray first = plain.first(128);
    QByteArray second = plain.sliced(128);
    cipher.EncryptByte(first, QStringLiteral("Key"));
    cipher.EncryptByte(second, QStringLiteral("Key"));
    QCOMPARE(first, whole.first(128));
    QVERIFY(second != whole.sliced(128));
    // The second half was enciphered with the stream's start.
    QCOMPARE(second, enciphered(plain.sliced(128), QStringLiteral("Key")));
}

void tst_Rc4::keyScheduleIsCachedPerText()
{
    clsRC4 cipher;
    QVERIFY(cipher.Key(QStringLiteral("first")));
    QVERIFY(cipher.Key(QStringLiteral("first")));
    QCOMPARE(cipher.scheduleCount(), 1);
    QByteArray bytes = everyByte();
    cipher.EncryptByte(bytes, QStringLiteral("first"));
    QCOMPARE(cipher.scheduleCount(), 1);

    QVERIFY(cipher.Key(QStringLiteral("second")));
    QVERIFY(cipher.Key(QStringLiteral("first")));
    QCOMPARE(cipher.scheduleCount(), 3);
    QByteArray again = everyByte();
    cipher.EncryptByte(again, QString());
    QCOMPARE(again, bytes);
}

void tst_Rc4::emptyKeyKeepsTheKeyInForce()
{
    clsRC4 cipher;
    QVERIFY(cipher.Key(QStringLiteral("Wiki")));
    QVERIFY(!cipher.Key(QString()));
    QCOMPARE(cipher.EncryptString(QStringLiteral("pedia"), QString(), true), QStringLiteral("1021BF0420"));
    QCOMPARE(cipher.scheduleCount(), 1);
}

void tst_Rc4::stringRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inHex");
    const QString cyrillic = QStringLiteral("Игра успешно сохранена. Ёё №");
    const QString allBytes = Cp1251::toUnicode(everyByte());
    QTest::newRow("cyrillic, hex") << cyrillic << true;
    QTest::newRow("cyrillic, plain") << cyrillic << false;
    QTest::newRow("every byte, hex") << allBytes << true;
    QTest::newRow("every byte, plain") << allBytes << false;
    QTest::newRow("undefined byte 0x98") << QString(QChar(0x98)).repeated(3) << false;
    QTest::newRow("empty") << QString() << true;
}

void tst_Rc4::stringRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, inHex);
    clsRC4 cipher;
    QString secret = cipher.EncryptString(text, QStringLiteral("Секрет"), inHex);
    QCOMPARE(secret.size(), inHex ? 2 * text.size() : text.size());
    QCOMPARE(cipher.DecryptString(secret, QStringLiteral("Секрет"), inHex), text);
}

// DecryptString replaces the caller's hex text by its reading, which shows the reading.
void tst_Rc4::hexReading_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits, leading zero") << "0A41" << "\nA";
    QTest::newRow("small letters") << "ff" << "я";
    QTest::newRow("digit then junk") << "1Z" << "\x01";
    QTest::newRow("junk only") << "ZZ" << QString(QChar(0));
    QTest::newRow("junk then digit") << "Z1" << QString(QChar(0));
    QTest::newRow("single last character") << "414" << "A\x04";
    QTest::newRow("undefined byte") << "98" << QString(QChar(0x98));
    QTest::newRow("cyrillic is no digit") << "Я1" << QString(QChar(0));
    QTest::newRow("empty") << "" << "";
}

void tst_Rc4::hexReading()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    clsRC4 cipher;
    QString caller = hex;
    const QString plain = cipher.DecryptString(caller, QStringLiteral("Key"), true);
    QCOMPARE(caller, text);
    QCOMPARE(cipher.EncryptString(plain, QStringLiteral("Key"), false), text);
}

void tst_Rc4::progressValues_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("empty") << 0 << QList<int>{100};
    QTest::newRow("one") << 1 << QList<int>{0, 100};
    QTest::newRow("seven") << 7 << QList<int>{0, 14, 28, 42, 57, 71, 85, 100};
    // 58 / 100 * 100 is just under 58 in double precision.
    QList<int> hundred{0};
    for (int p = 2; p <= 56; p += 2)
        hundred.append(p);
    hundred.append(57);
    for (int p = 59; p <= 99; p += 2)
        hundred.append(p);
    hundred.append(100);
    QTest::newRow("hundred") << 100 << hundred;
}

void tst_Rc4::progressValues()
{
    QFETCH(int, length);
    QFETCH(QList<int>, values);
    QCOMPARE(progressOf(length), values);
}

void tst_Rc4::progressRisesToOneHundredOnce()
{
    for (const qsizetype length : {2, 3, 99, 101, 250, 1000, 6040, 100000}) {
        const QList<int> values = progressOf(length);
        QCOMPARE(values.first(), 0);
        QCOMPARE(values.last(), 100);
        for (qsizetype i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(QString::number(length)));
    }
}

void tst_Rc4::inPlaceEmptyFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    writeAll(path, {});
    ScriptedRandom random({0.5});
    clsRC4 cipher(random);
    QVERIFY(!cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    QVERIFY(!cipher.DecryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.kns")});
}

void tst_Rc4::inPlaceReplacesTheFileAndLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    const QByteArray plain = everyByte().repeated(3);
    writeAll(path, plain);
    clsRC4 cipher;
    QVERIFY(cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(readAll(path), enciphered(plain, QStringLiteral("Key")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.kns")});
    QVERIFY(cipher.DecryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(readAll(path), plain);
}

// While events run the new data lies under the temporary name drawn from the random
// source and the old file is still whole; afterwards the temporary name is gone.
void tst_Rc4::inPlaceKeepsTheInputWholeWhileEventsRun()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    const QByteArray plain = everyByte();
    writeAll(path, plain);
    ScriptedRandom random({0.4567});
    clsRC4 cipher(random);
    QByteArray inputDuringEvents;
    QByteArray temporaryDuringEvents;
    QMetaObject::invokeMethod(
        this,
        [&] {
            inputDuringEvents = readAll(path);
            temporaryDuringEvents = readAll(path + QStringLiteral(".tmp457"));
        },
        Qt::QueuedConnection);
    QVERIFY(cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(inputDuringEvents, plain);
    QCOMPARE(temporaryDuringEvents, enciphered(plain, QStringLiteral("Key")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp457")));
}

void tst_Rc4::inPlaceStaleTemporary_data()
{
    QTest::addColumn<bool>("decrypt");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("written");
    QTest::newRow("encrypt, overwrite") << false << true << true;
    QTest::newRow("decrypt, overwrite") << true << true << true;
    QTest::newRow("encrypt, keep") << false << false << false;
    QTest::newRow("decrypt, keep") << true << false << false;
}

// A temporary file of the same random name left by an earlier run.
void tst_Rc4::inPlaceStaleTemporary()
{
    QFETCH(bool, decrypt);
    QFETCH(bool, overwrite);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    const QString stale = path + QStringLiteral(".tmp0");
    const QByteArray plain = everyByte();
    writeAll(path, plain);
    writeAll(stale, QByteArrayLiteral("left over"));
    ScriptedRandom random({0.0});
    clsRC4 cipher(random);
    const bool result = decrypt ? cipher.DecryptFile(path, path, overwrite, QStringLiteral("Key"))
                                : cipher.EncryptFile(path, path, overwrite, QStringLiteral("Key"));
    QCOMPARE(result, written);
    QCOMPARE(readAll(path), written ? enciphered(plain, QStringLiteral("Key")) : plain);
    QCOMPARE(QFile::exists(stale), !written);
}

void tst_Rc4::inPlaceFailedWriteKeepsTheInput()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    writeAll(path, everyByte());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game.kns.tmp1000")));
    ScriptedRandom random({0.9999});
    clsRC4 cipher(random);
    QVERIFY(!cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(readAll(path), everyByte());
}

void tst_Rc4::distinctOutput_data()
{
    QTest::addColumn<bool>("decrypt");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("written");
    QTest::newRow("encrypt over data") << false << true << QByteArray("old data") << true;
    QTest::newRow("encrypt refuses data") << false << false << QByteArray("old data") << false;
    QTest::newRow("decrypt over data") << true << true << QByteArray("old data") << true;
    QTest::newRow("decrypt refuses data") << true << false << QByteArray("old data") << false;
    QTest::newRow("longer output is cut") << false << true << QByteArray(4000, 'z') << true;
    QTest::newRow("empty output, keep") << false << false << QByteArray() << true;
}

void tst_Rc4::distinctOutput()
{
    QFETCH(bool, decrypt);
    QFETCH(bool, overwrite);
    QFETCH(QByteArray, before);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.bin"));
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    writeAll(in, everyByte());
    writeAll(out, before);
    clsRC4 cipher;
    const bool result = decrypt ? cipher.DecryptFile(in, out, overwrite, QStringLiteral("Key"))
                                : cipher.EncryptFile(in, out, overwrite, QStringLiteral("Key"));
    QCOMPARE(result, written);
    QCOMPARE(readAll(out), written ? enciphered(everyByte(), QStringLiteral("Key")) : before);
    QCOMPARE(readAll(in), everyByte());
}

void tst_Rc4::missingOrUnreadableInputFails()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    clsRC4 cipher;
    QVERIFY(!cipher.EncryptFile(dir.filePath(QStringLiteral("missing")), out, true, QStringLiteral("Key")));
    QVERIFY(!cipher.EncryptFile(dir.path(), out, true, QStringLiteral("Key")));
    QVERIFY(!cipher.DecryptFile(dir.path(), dir.path(), true, QStringLiteral("Key")));
    QVERIFY(!QFile::exists(out));
    QVERIFY(!clsRC4::FileHasData(dir.path()));
}

void tst_Rc4::failedFileOperationsStillSetTheKey_data()
{
    QTest::addColumn<bool>("deciphering");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("encipher a missing file") << false << "missing" << "out.bin" << true;
    QTest::newRow("decipher an empty file in place") << true << "empty.bin" << "empty.bin" << true;
    QTest::newRow("encipher onto a kept output") << false << "data.bin" << "kept.bin" << false;
    QTest::newRow("decipher onto a kept output") << true << "data.bin" << "kept.bin" << false;
}

// The key given to a file operation is in force afterwards, whichever step failed.
void tst_Rc4::failedFileOperationsStillSetTheKey()
{
    QFETCH(bool, deciphering);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, overwrite);
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("empty.bin")), QByteArray());
    writeAll(dir.filePath(QStringLiteral("data.bin")), "data");
    writeAll(dir.filePath(QStringLiteral("kept.bin")), "kept");
    clsRC4 cipher;
    QVERIFY(cipher.Key(QStringLiteral("Secret")));
    const QString in = dir.filePath(input);
    const QString out = dir.filePath(output);
    const QString key = QStringLiteral("Wiki");
    QVERIFY(!(deciphering ? cipher.DecryptFile(in, out, overwrite, key) : cipher.EncryptFile(in, out, overwrite, key)));
    QCOMPARE(cipher.EncryptString(QStringLiteral("pedia"), QString(), true), QStringLiteral("1021BF0420"));
}

QTEST_GUILESS_MAIN(tst_Rc4)
#include "tst_rc4.moc"

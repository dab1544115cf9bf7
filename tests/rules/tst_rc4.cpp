/*
 * Tests clsRC4 against known RC4 results and then through its own behaviour on byte arrays,
 * strings, hex text, progress signals and files. Key streams and short messages are compared with
 * published values, while the file tests compare the bytes on disk with what enciphered() gives
 * for the same plain data and key. The cipher object carries state between calls, namely the key
 * in force and its schedule, and several tests pass an empty key to find out which key that is.
 * The stream position is not carried over. Tests build their own cipher and temporary directory,
 * so they do not depend on running order.
 */
#include "saves/cp1251.h"
#include "saves/rc4.h"
#include "shell/random_source.h"
#include "support/save_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the 256 byte values in rising order, so a test over them meets 0x00, the control bytes and
// the upper half, where Windows-1251 differs from ASCII.
QByteArray everyByte()
{
    QByteArray bytes;
    // The counter is an int because an eight-bit one would wrap before reaching 256 and the loop
    // would not end. The cast keeps the low eight bits, so 200 is stored as byte 0xC8 whether char
    // is signed or not.
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

// Enciphers a buffer of the given length with a fresh cipher and returns the Progress values in
// the order they were emitted. The progress tests judge these lists by length alone, so key and
// content are arbitrary.
QList<int> progressOf(qsizetype length)
{
    clsRC4 cipher;
    // The spy has to be connected before EncryptByte runs, because it records only signals emitted
    // after its construction.
    QSignalSpy spy(&cipher, &clsRC4::Progress);
    QByteArray bytes(length, 'x');
    cipher.EncryptByte(bytes, QStringLiteral("Key"));
    QList<int> values;
    // The spy is itself a list with one entry per emission, oldest first, and each entry holds the
    // signal's arguments. The percentage is argument 0.
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

}  // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot of the same name without the suffix, which then runs once per row. A failed QCOMPARE or
// QVERIFY returns from the slot at once, so later checks in that run are skipped.
class tst_Rc4 : public QObject {
    Q_OBJECT

private slots:
    void publishedVectors_data();
    void publishedVectors();
    void rfc6229KeyStream_data();
    void rfc6229KeyStream();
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
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    // Two hex digits stand for one plain byte, so the nine letters of "Plaintext" give eighteen
    // digits.
    QTest::newRow("Key") << "Key" << "Plaintext" << "BBF316E8D940AF0AD3";
    QTest::newRow("Wiki") << "Wiki" << "pedia" << "1021BF0420";
    QTest::newRow("Secret") << "Secret" << "Attack at dawn" << "459448701A190F4FA514250A38D4";
    // clang-format on
}

// Runs each vector through both the string and the byte interface of one cipher. The second call
// uses the same key on the same object, so it also relies on the stream starting again.
void tst_Rc4::publishedVectors()
{
    QFETCH(QString, key);
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    clsRC4 cipher;
    // The comparison is exact, which fixes the hex format of EncryptString as capital digits
    // without separators.
    QCOMPARE(cipher.EncryptString(plain, key, true), hex);
    QByteArray bytes = plain.toLatin1();
    // EncryptByte changes the array in place. QByteArray::toHex writes small letters, hence
    // toUpper before comparing with the table.
    cipher.EncryptByte(bytes, key);
    QCOMPARE(bytes.toHex().toUpper(), hex.toLatin1());
}

// The key stream of RFC 6229 for keys of several lengths, sixteen bytes at each offset
// the RFC lists, far past the first pass over the permutation. The key texts are the
// key bytes read as Windows-1251, as the game turns a key text into bytes.
void tst_Rc4::rfc6229KeyStream_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("key");
    // Position in the key stream of the first of the sixteen bytes, counted from 0. An offset
    // above 4096 would need a longer buffer in rfc6229KeyStream.
    QTest::addColumn<int>("offset");
    // Expected key stream bytes in small hex letters, since they are compared directly with the
    // output of toHex.
    QTest::addColumn<QByteArray>("hex");
    QTest::addRow("40-bit key 0x0102... at 0") << QByteArray("0102030405") << 0 << QByteArray("b2396305f03dc027ccc3524a0a1118a8");
    QTest::addRow("40-bit key 0x0102... at 16") << QByteArray("0102030405") << 16 << QByteArray("6982944f18fc82d589c403a47a0d0919");
    // The blocks at 240 and 256 meet at the 256-byte boundary, where RC4's first index has gone
    // once round the permutation. An error in wrapping the index would show from here on while the
    // rows at 0 and 16 still passed.
    QTest::addRow("40-bit key 0x0102... at 240") << QByteArray("0102030405") << 240 << QByteArray("28cb1132c96ce286421dcaadb8b69eae");
    QTest::addRow("40-bit key 0x0102... at 256") << QByteArray("0102030405") << 256 << QByteArray("1cfcf62b03eddb641d77dfcf7f8d8c93");
    QTest::addRow("40-bit key 0x0102... at 496") << QByteArray("0102030405") << 496 << QByteArray("42b7d0cdd918a8a33dd51781c81f4041");
    QTest::addRow("40-bit key 0x0102... at 512") << QByteArray("0102030405") << 512 << QByteArray("6459844432a7da923cfb3eb4980661f6");
    QTest::addRow("40-bit key 0x0102... at 752") << QByteArray("0102030405") << 752 << QByteArray("ec10327bde2beefd18f9277680457e22");
    QTest::addRow("40-bit key 0x0102... at 768") << QByteArray("0102030405") << 768 << QByteArray("eb62638d4f0ba1fe9fca20e05bf8ff2b");
    QTest::addRow("40-bit key 0x0102... at 1008") << QByteArray("0102030405") << 1008 << QByteArray("45129048e6a0ed0b56b490338f078da5");
    QTest::addRow("40-bit key 0x0102... at 1024") << QByteArray("0102030405") << 1024 << QByteArray("30abbcc7c20b01609f23ee2d5f6bb7df");
    QTest::addRow("40-bit key 0x0102... at 1520") << QByteArray("0102030405") << 1520 << QByteArray("3294f744d8f9790507e70f62e5bbceea");
    QTest::addRow("40-bit key 0x0102... at 1536") << QByteArray("0102030405") << 1536 << QByteArray("d8729db41882259bee4f825325f5a130");
    QTest::addRow("40-bit key 0x0102... at 2032") << QByteArray("0102030405") << 2032 << QByteArray("1eb14a0c13b3bf47fa2a0ba93ad45b8b");
    QTest::addRow("40-bit key 0x0102... at 2048") << QByteArray("0102030405") << 2048 << QByteArray("cc582f8ba9f265e2b1be9112e975d2d7");
    QTest::addRow("40-bit key 0x0102... at 3056") << QByteArray("0102030405") << 3056 << QByteArray("f2e30f9bd102ecbf75aaade9bc35c43c");
    QTest::addRow("40-bit key 0x0102... at 3072") << QByteArray("0102030405") << 3072 << QByteArray("ec0e11c479dc329dc8da7968fe965681");
    QTest::addRow("40-bit key 0x0102... at 4080") << QByteArray("0102030405") << 4080 << QByteArray("068326a2118416d21f9d04b2cd1ca050");
    QTest::addRow("40-bit key 0x0102... at 4096") << QByteArray("0102030405") << 4096 << QByteArray("ff25b58995996707e51fbdf08b34d875");
    QTest::addRow("64-bit key 0x0102... at 0") << QByteArray("0102030405060708") << 0 << QByteArray("97ab8a1bf0afb96132f2f67258da15a8");
    QTest::addRow("64-bit key 0x0102... at 16") << QByteArray("0102030405060708") << 16 << QByteArray("8263efdb45c4a18684ef87e6b19e5b09");
    QTest::addRow("64-bit key 0x0102... at 240") << QByteArray("0102030405060708") << 240 << QByteArray("9636ebc9841926f4f7d1f362bddf6e18");
    QTest::addRow("64-bit key 0x0102... at 256") << QByteArray("0102030405060708") << 256 << QByteArray("d0a990ff2c05fef5b90373c9ff4b870a");
    QTest::addRow("64-bit key 0x0102... at 496") << QByteArray("0102030405060708") << 496 << QByteArray("73239f1db7f41d80b643c0c52518ec63");
    QTest::addRow("64-bit key 0x0102... at 512") << QByteArray("0102030405060708") << 512 << QByteArray("163b319923a6bdb4527c626126703c0f");
    QTest::addRow("64-bit key 0x0102... at 752") << QByteArray("0102030405060708") << 752 << QByteArray("49d6c8af0f97144a87df21d91472f966");
    QTest::addRow("64-bit key 0x0102... at 768") << QByteArray("0102030405060708") << 768 << QByteArray("44173a103b6616c5d5ad1cee40c863d0");
    QTest::addRow("64-bit key 0x0102... at 1008") << QByteArray("0102030405060708") << 1008 << QByteArray("273c9c4b27f322e4e716ef53a47de7a4");
    QTest::addRow("64-bit key 0x0102... at 1024") << QByteArray("0102030405060708") << 1024 << QByteArray("c6d0e7b226259fa9023490b26167ad1d");
    QTest::addRow("64-bit key 0x0102... at 1520") << QByteArray("0102030405060708") << 1520 << QByteArray("1fe8986713f07c3d9ae1c163ff8cf9d3");
    QTest::addRow("64-bit key 0x0102... at 1536") << QByteArray("0102030405060708") << 1536 << QByteArray("8369e1a965610be887fbd0c79162aafb");
    QTest::addRow("64-bit key 0x0102... at 2032") << QByteArray("0102030405060708") << 2032 << QByteArray("0a0127abb44484b9fbef5abcae1b579f");
    QTest::addRow("64-bit key 0x0102... at 2048") << QByteArray("0102030405060708") << 2048 << QByteArray("c2cdadc6402e8ee866e1f37bdb47e42c");
    QTest::addRow("64-bit key 0x0102... at 3056") << QByteArray("0102030405060708") << 3056 << QByteArray("26b51ea37df8e1d6f76fc3b66a7429b3");
    QTest::addRow("64-bit key 0x0102... at 3072") << QByteArray("0102030405060708") << 3072 << QByteArray("bc7683205d4f443dc1f29dda3315c87b");
    QTest::addRow("64-bit key 0x0102... at 4080") << QByteArray("0102030405060708") << 4080 << QByteArray("d5fa5a3469d29aaaf83d23589db8c85b");
    QTest::addRow("64-bit key 0x0102... at 4096") << QByteArray("0102030405060708") << 4096 << QByteArray("3fb46e2c8f0f068edce8cdcd7dfc5862");
    QTest::addRow("128-bit key 0x0102... at 0") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 0 << QByteArray("9ac7cc9a609d1ef7b2932899cde41b97");
    QTest::addRow("128-bit key 0x0102... at 16") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 16 << QByteArray("5248c4959014126a6e8a84f11d1a9e1c");
    QTest::addRow("128-bit key 0x0102... at 240") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 240 << QByteArray("065902e4b620f6cc36c8589f66432f2b");
    QTest::addRow("128-bit key 0x0102... at 256") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 256 << QByteArray("d39d566bc6bce3010768151549f3873f");
    QTest::addRow("128-bit key 0x0102... at 496") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 496 << QByteArray("b6d1e6c4a5e4771cad79538df295fb11");
    QTest::addRow("128-bit key 0x0102... at 512") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 512 << QByteArray("c68c1d5c559a974123df1dbc52a43b89");
    QTest::addRow("128-bit key 0x0102... at 752") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 752 << QByteArray("c5ecf88de897fd57fed301701b82a259");
    QTest::addRow("128-bit key 0x0102... at 768") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 768 << QByteArray("eccbe13de1fcc91c11a0b26c0bc8fa4d");
    QTest::addRow("128-bit key 0x0102... at 1008") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 1008 << QByteArray("e7a72574f8782ae26aabcf9ebcd66065");
    QTest::addRow("128-bit key 0x0102... at 1024") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 1024 << QByteArray("bdf0324e6083dcc6d3cedd3ca8c53c16");
    QTest::addRow("128-bit key 0x0102... at 1520") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 1520 << QByteArray("b40110c4190b5622a96116b0017ed297");
    QTest::addRow("128-bit key 0x0102... at 1536") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 1536 << QByteArray("ffa0b514647ec04f6306b892ae661181");
    QTest::addRow("128-bit key 0x0102... at 2032") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 2032 << QByteArray("d03d1bc03cd33d70dff9fa5d71963ebd");
    QTest::addRow("128-bit key 0x0102... at 2048") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 2048 << QByteArray("8a44126411eaa78bd51e8d87a8879bf5");
    QTest::addRow("128-bit key 0x0102... at 3056") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 3056 << QByteArray("fabeb76028ade2d0e48722e46c4615a3");
    QTest::addRow("128-bit key 0x0102... at 3072") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 3072 << QByteArray("c05d88abd50357f935a63c59ee537623");
    QTest::addRow("128-bit key 0x0102... at 4080") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 4080 << QByteArray("ff38265c1642c1abe8d3c2fe5e572bf8");
    QTest::addRow("128-bit key 0x0102... at 4096") << QByteArray("0102030405060708090a0b0c0d0e0f10") << 4096 << QByteArray("a36a4c301ae8ac13610ccbc12256cacc");
    QTest::addRow("256-bit key 0x0102... at 0") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 0 << QByteArray("eaa6bd25880bf93d3f5d1e4ca2611d91");
    QTest::addRow("256-bit key 0x0102... at 16") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 16 << QByteArray("cfa45c9f7e714b54bdfa80027cb14380");
    QTest::addRow("256-bit key 0x0102... at 240") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 240 << QByteArray("114ae344ded71b35f2e60febad727fd8");
    QTest::addRow("256-bit key 0x0102... at 256") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 256 << QByteArray("02e1e7056b0f623900496422943e97b6");
    QTest::addRow("256-bit key 0x0102... at 496") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 496 << QByteArray("91cb93c787964e10d9527d999c6f936b");
    QTest::addRow("256-bit key 0x0102... at 512") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 512 << QByteArray("49b18b42f8e8367cbeb5ef104ba1c7cd");
    QTest::addRow("256-bit key 0x0102... at 752") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 752 << QByteArray("87084b3ba700bade955610672745b374");
    QTest::addRow("256-bit key 0x0102... at 768") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 768 << QByteArray("e7a7b9e9ec540d5ff43bdb12792d1b35");
    QTest::addRow("256-bit key 0x0102... at 1008") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 1008 << QByteArray("c799b596738f6b018c76c74b1759bd90");
    QTest::addRow("256-bit key 0x0102... at 1024") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 1024 << QByteArray("7fec5bfd9f9b89ce6548309092d7e958");
    QTest::addRow("256-bit key 0x0102... at 1520") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 1520 << QByteArray("40f250b26d1f096a4afd4c340a588815");
    QTest::addRow("256-bit key 0x0102... at 1536") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 1536 << QByteArray("3e34135c79db010200767651cf263073");
    QTest::addRow("256-bit key 0x0102... at 2032") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 2032 << QByteArray("f656abccf88dd827027b2ce917d464ec");
    QTest::addRow("256-bit key 0x0102... at 2048") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 2048 << QByteArray("18b62503bfbc077fbabb98f20d98ab34");
    QTest::addRow("256-bit key 0x0102... at 3056") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 3056 << QByteArray("8aed95ee5b0dcbfbef4eb21d3a3f52f9");
    QTest::addRow("256-bit key 0x0102... at 3072") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 3072 << QByteArray("625a1ab00ee39a5327346bddb01a9c18");
    QTest::addRow("256-bit key 0x0102... at 4080") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 4080 << QByteArray("a13a7c79c7e119b5ab0296ab28c300b9");
    QTest::addRow("256-bit key 0x0102... at 4096") << QByteArray("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20") << 4096 << QByteArray("f3e4c0a2e02d1d01f7f0a74618af2b48");
    // The keys above contain only bytes from 0x01 to 0x20, which are the same in ASCII. The two
    // keys from here on have bytes above 0x7F, so they also test the text conversion: 0x83 becomes
    // the letter U+0453 and must turn back into that single byte, not into a two-byte UTF-8
    // sequence.
    QTest::addRow("40-bit key 0x8332... at 0") << QByteArray("833222772a") << 0 << QByteArray("80ad97bdc973df8a2e879e92a497efda");
    QTest::addRow("40-bit key 0x8332... at 240") << QByteArray("833222772a") << 240 << QByteArray("faa148e99046181fec6b2085f3b20ed9");
    QTest::addRow("40-bit key 0x8332... at 256") << QByteArray("833222772a") << 256 << QByteArray("f0daf5bab3d596839857846f73fbfe5a");
    QTest::addRow("40-bit key 0x8332... at 1520") << QByteArray("833222772a") << 1520 << QByteArray("adb89cea9a15fbe617295bd04b8ca05c");
    QTest::addRow("40-bit key 0x8332... at 3072") << QByteArray("833222772a") << 3072 << QByteArray("dbc1a7b49d57358cc9fa6d61d73b7cf0");
    QTest::addRow("40-bit key 0x8332... at 4096") << QByteArray("833222772a") << 4096 << QByteArray("bf42c3018c2f7c66bfde524975768115");
    QTest::addRow("128-bit key 0xebb4... at 0") << QByteArray("ebb46227c6cc8b37641910833222772a") << 0 << QByteArray("720c94b63edf44e131d950ca211a5a30");
    QTest::addRow("128-bit key 0xebb4... at 240") << QByteArray("ebb46227c6cc8b37641910833222772a") << 240 << QByteArray("b3394a40aabf75cba42282ef25a0059f");
    QTest::addRow("128-bit key 0xebb4... at 256") << QByteArray("ebb46227c6cc8b37641910833222772a") << 256 << QByteArray("4847d81da4942dbc249defc48c922b9f");
    QTest::addRow("128-bit key 0xebb4... at 1520") << QByteArray("ebb46227c6cc8b37641910833222772a") << 1520 << QByteArray("3c70047e8cbc038e3b9820db601da495");
    QTest::addRow("128-bit key 0xebb4... at 3072") << QByteArray("ebb46227c6cc8b37641910833222772a") << 3072 << QByteArray("84a9218fc36e8a5f2ccfbeae53a27d25");
    QTest::addRow("128-bit key 0xebb4... at 4096") << QByteArray("ebb46227c6cc8b37641910833222772a") << 4096 << QByteArray("5bbeb4787d59e5373fdbea6c6f75c29b");
    // clang-format on
}

// Reads the key stream itself by enciphering zero bytes: RC4 XORs data with the stream, and 0 XOR
// k is k.
void tst_Rc4::rfc6229KeyStream()
{
    QFETCH(QByteArray, key);
    QFETCH(int, offset);
    QFETCH(QByteArray, hex);
    // 4112 is the largest offset in the table plus one block, 4096 + 16. With a shorter buffer
    // mid() would return fewer than sixteen bytes and the last rows would fail.
    QByteArray stream(4112, '\0');
    clsRC4 cipher;
    // The cipher takes its key as text, so the raw key bytes are first mapped to the characters
    // that Windows-1251 gives them.
    cipher.EncryptByte(stream, Cp1251::toUnicode(QByteArray::fromHex(key)));
    QCOMPARE(stream.mid(offset, 16).toHex(), hex);
}

// RC4 uses the same XOR in both directions, so a second pass with the same key cancels the first.
// This is checked through DecryptByte and then with two calls of EncryptByte.
void tst_Rc4::cipheringTwiceGivesThePlainBytes()
{
    // Five repeats make 1280 bytes, so each byte value is met at several positions of the stream
    // and the data runs well past 256 bytes.
    const QByteArray plain = everyByte().repeated(5);
    clsRC4 cipher;
    QByteArray bytes = plain;
    cipher.EncryptByte(bytes, QStringLiteral("Ключ"));
    // Without this check a cipher that did nothing at all would pass the round trip.
    QVERIFY(bytes != plain);
    cipher.DecryptByte(bytes, QStringLiteral("Ключ"));
    QCOMPARE(bytes, plain);
    // The empty key text leaves the key of the calls above in force. Both calls therefore use the
    // same stream and the data comes back unchanged.
    cipher.EncryptByte(bytes, QString());
    cipher.EncryptByte(bytes, QString());
    QCOMPARE(bytes, plain);
}

// Shows that the stream position is not kept between calls: data split over two calls does not
// give the same result as one call over the whole. Callers must therefore pass data that belongs
// together in one piece.
void tst_Rc4::everyCallStartsTheStreamAfresh()
{
    const QByteArray plain = everyByte();
    const QByteArray whole = enciphered(plain, QStringLiteral("Key"));
    clsRC4 cipher;
    QByteArray first = plain.first(128);
    QByteArray second = plain.sliced(128);
    cipher.EncryptByte(first, QStringLiteral("Key"));
    cipher.EncryptByte(second, QStringLiteral("Key"));
    // The first half agrees with the whole, because both start at stream position 0.
    QCOMPARE(first, whole.first(128));
    // In one call the bytes from 128 on meet the stream from position 128. Here they meet it from
    // position 0 again, so the results must differ.
    QVERIFY(second != whole.sliced(128));
    // The second half was enciphered with the stream's start.
    QCOMPARE(second, enciphered(plain.sliced(128), QStringLiteral("Key")));
}

// Follows scheduleCount() to see when a key text makes the cipher compute its permutation anew,
// and that a cached schedule still enciphers correctly.
void tst_Rc4::keyScheduleIsCachedPerText()
{
    clsRC4 cipher;
    QVERIFY(cipher.Key(QStringLiteral("first")));
    QVERIFY(cipher.Key(QStringLiteral("first")));
    QCOMPARE(cipher.scheduleCount(), 1);
    QByteArray bytes = everyByte();
    // Giving the key again with the data, as callers usually do, must not cost another schedule.
    cipher.EncryptByte(bytes, QStringLiteral("first"));
    QCOMPARE(cipher.scheduleCount(), 1);

    QVERIFY(cipher.Key(QStringLiteral("second")));
    QVERIFY(cipher.Key(QStringLiteral("first")));
    // Only the latest key text is remembered. The count goes from 1 to 2 for "second" and to 3 for
    // the return to "first", although that key was scheduled before.
    QCOMPARE(cipher.scheduleCount(), 3);
    QByteArray again = everyByte();
    // With no key given, the cipher uses the rebuilt schedule of "first". Equal output proves that
    // neither the switch of keys nor the earlier enciphering left a changed permutation behind.
    cipher.EncryptByte(again, QString());
    QCOMPARE(again, bytes);
}

// An empty key text is refused with false but does no harm to the state: the previous key still
// enciphers, and no new schedule is computed.
void tst_Rc4::emptyKeyKeepsTheKeyInForce()
{
    clsRC4 cipher;
    QVERIFY(cipher.Key(QStringLiteral("Wiki")));
    QVERIFY(!cipher.Key(QString()));
    // This is the "Wiki" row of publishedVectors, so the result can only come from the key set two
    // lines above.
    QCOMPARE(cipher.EncryptString(QStringLiteral("pedia"), QString(), true), QStringLiteral("1021BF0420"));
    QCOMPARE(cipher.scheduleCount(), 1);
}

void tst_Rc4::stringRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inHex");
    const QString cyrillic = QStringLiteral("Игра успешно сохранена. Ёё №");
    // All 256 byte values as characters make sure that no value is lost or merged on the way from
    // text to bytes and back.
    const QString allBytes = Cp1251::toUnicode(everyByte());
    QTest::newRow("cyrillic, hex") << cyrillic << true;
    QTest::newRow("cyrillic, plain") << cyrillic << false;
    QTest::newRow("every byte, hex") << allBytes << true;
    QTest::newRow("every byte, plain") << allBytes << false;
    // Windows-1251 assigns no character to 0x98, so the conversion carries it as U+0098. Three in
    // a row are enciphered with different stream bytes.
    QTest::newRow("undefined byte 0x98") << QString(QChar(0x98)).repeated(3) << false;
    QTest::newRow("empty") << QString() << true;
}

// Enciphers a text and deciphers it again with a Cyrillic key, once for each text and output form
// in the table.
void tst_Rc4::stringRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, inHex);
    clsRC4 cipher;
    // Not const, because DecryptString takes the text by reference and in hex mode overwrites it
    // with the bytes it read.
    QString secret = cipher.EncryptString(text, QStringLiteral("Секрет"), inHex);
    // Each character becomes one Windows-1251 byte, so the length stays the same, or doubles in
    // hex. The 28 characters of the Cyrillic sentence give 56 digits.
    QCOMPARE(secret.size(), inHex ? 2 * text.size() : text.size());
    QCOMPARE(cipher.DecryptString(secret, QStringLiteral("Секрет"), inHex), text);
}

// DecryptString replaces the caller's hex text by its reading, which shows the reading.
void tst_Rc4::hexReading_data()
{
    // clang-format off
    QTest::addColumn<QString>("hex");
    // The characters that the hex text is read as, before deciphering. Digits are taken in pairs,
    // and each pair gives one character even when it holds junk.
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits, leading zero") << "0A41" << "\nA";
    QTest::newRow("small letters") << "ff" << "я";
    // Reading a pair stops at the first character that is no hex digit: "1Z" gives 1, while "Z1"
    // below stops at once and gives 0.
    QTest::newRow("digit then junk") << "1Z" << "\x01";
    // Built from a QChar, because a zero character in a C string literal would end it and leave an
    // empty text.
    QTest::newRow("junk only") << "ZZ" << QString(QChar(0));
    QTest::newRow("junk then digit") << "Z1" << QString(QChar(0));
    // An odd last digit forms a pair of its own and counts as the low digit: "414" is read as 0x41
    // and 0x04, not 0x40.
    QTest::newRow("single last character") << "414" << "A\x04";
    QTest::newRow("undefined byte") << "98" << QString(QChar(0x98));
    QTest::newRow("cyrillic is no digit") << "Я1" << QString(QChar(0));
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

// Checks the reading in two ways: directly in the caller's string, and by enciphering the returned
// plain text again, which must lead back to the same characters.
void tst_Rc4::hexReading()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    clsRC4 cipher;
    // A separate copy, since the call replaces its content and the fetched row value should stay
    // as it was.
    QString caller = hex;
    const QString plain = cipher.DecryptString(caller, QStringLiteral("Key"), true);
    QCOMPARE(caller, text);
    QCOMPARE(cipher.EncryptString(plain, QStringLiteral("Key"), false), text);
}

// Lists the exact percentages for short inputs, where each byte is worth one percent or more. The
// values are cut to whole numbers, not rounded.
void tst_Rc4::progressValues_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("values");
    // With no bytes to work on there is no starting 0, only the closing 100.
    QTest::newRow("empty") << 0 << QList<int>{100};
    QTest::newRow("one") << 1 << QList<int>{0, 100};
    // Each byte of seven is reported: 1/7 is 14.28 percent and gives 14, and 6/7 is 85.71 and
    // gives 85.
    QTest::newRow("seven") << 7 << QList<int>{0, 14, 28, 42, 57, 71, 85, 100};
    // 58 / 100 * 100 is just under 58 in double precision.
    QList<int> hundred{0};
    // At one percent per byte only every second value is reported: 2, 4 and so on up to 56.
    for (int p = 2; p <= 56; p += 2)
        hundred.append(p);
    // The product just under 58 is cut to 57. That shifts the sequence from even to odd values, so
    // it goes on with 59, 61 and so on to 99, and the list has 52 entries in all.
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

// Checks the general rule for lengths whose exact values are not listed: the sequence starts at 0,
// ends at 100 and rises strictly in between, so no value, 100 included, is sent twice.
void tst_Rc4::progressRisesToOneHundredOnce()
{
    for (const qsizetype length : {2, 3, 99, 101, 250, 1000, 6040, 100000}) {
        const QList<int> values = progressOf(length);
        QCOMPARE(values.first(), 0);
        QCOMPARE(values.last(), 100);
        // Starts at 1 because each value is compared with the one before it. The message names the
        // length, as these cases are not table rows with a label.
        for (qsizetype i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(QString::number(length)));
    }
}

// A file without data makes both directions return false even though overwriting is allowed. The
// file must survive at size 0, and the directory listing shows that no temporary file stays
// behind.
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

// Giving the same path for input and output replaces the file's content, and the result is the
// same as enciphering in memory. The second half turns the file back into its plain bytes.
void tst_Rc4::inPlaceReplacesTheFileAndLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    const QByteArray plain = everyByte().repeated(3);
    writeAll(path, plain);
    clsRC4 cipher;
    QVERIFY(cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(readAll(path), enciphered(plain, QStringLiteral("Key")));
    // The listing must hold the game file alone, so a temporary file under whatever name would be
    // noticed.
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
    // The temporary name ends in the random value times 1000, rounded: 0.4567 gives 456.7 and so
    // ".tmp457".
    ScriptedRandom random({0.4567});
    clsRC4 cipher(random);
    QByteArray inputDuringEvents;
    QByteArray temporaryDuringEvents;
    // The queued call does not run here but when events are next processed, which happens inside
    // EncryptFile. It can thus look at both files in the middle of the operation.
    QMetaObject::invokeMethod(
        this,
        [&] {
            inputDuringEvents = readAll(path);
            temporaryDuringEvents = readAll(path + QStringLiteral(".tmp457"));
        },
        Qt::QueuedConnection);
    QVERIFY(cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    // This also proves that events did run during the call: otherwise the array would still be
    // empty and differ from the 256 plain bytes.
    QCOMPARE(inputDuringEvents, plain);
    QCOMPARE(temporaryDuringEvents, enciphered(plain, QStringLiteral("Key")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp457")));
}

void tst_Rc4::inPlaceStaleTemporary_data()
{
    QTest::addColumn<bool>("decrypt");
    QTest::addColumn<bool>("overwrite");
    // The expected return value. It also decides which content the game file should have and
    // whether the stale file should be gone.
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
    // A value of 0.0 gives the suffix ".tmp0", so the cipher is led to the very name that is
    // already taken.
    ScriptedRandom random({0.0});
    clsRC4 cipher(random);
    const bool result = decrypt ? cipher.DecryptFile(path, path, overwrite, QStringLiteral("Key"))
                                : cipher.EncryptFile(path, path, overwrite, QStringLiteral("Key"));
    QCOMPARE(result, written);
    // The enciphered bytes are expected for decrypting too, because both directions apply the same
    // XOR to the plain data.
    QCOMPARE(readAll(path), written ? enciphered(plain, QStringLiteral("Key")) : plain);
    // On success the stale file has been replaced and moved over the game file, so its name is
    // gone. On refusal it stays, as does the input.
    QCOMPARE(QFile::exists(stale), !written);
}

// Makes the writing of the temporary file fail and checks that the input, which is to be replaced
// only after that step, still has its old bytes.
void tst_Rc4::inPlaceFailedWriteKeepsTheInput()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kns"));
    writeAll(path, everyByte());
    // A directory cannot be opened for writing as a file. Its name must match the random value
    // below: 0.9999 times 1000 is 999.9, which rounds to 1000.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game.kns.tmp1000")));
    ScriptedRandom random({0.9999});
    clsRC4 cipher(random);
    // Overwriting is allowed here, so the failure comes from the blocked name and not from a
    // refusal to replace data.
    QVERIFY(!cipher.EncryptFile(path, path, true, QStringLiteral("Key")));
    QCOMPARE(readAll(path), everyByte());
}

void tst_Rc4::distinctOutput_data()
{
    QTest::addColumn<bool>("decrypt");
    QTest::addColumn<bool>("overwrite");
    // Content of the output file before the call, which must still be there unchanged when the
    // operation is refused.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("written");
    QTest::newRow("encrypt over data") << false << true << QByteArray("old data") << true;
    QTest::newRow("encrypt refuses data") << false << false << QByteArray("old data") << false;
    QTest::newRow("decrypt over data") << true << true << QByteArray("old data") << true;
    QTest::newRow("decrypt refuses data") << true << false << QByteArray("old data") << false;
    // The input has 256 bytes, so the old 4000 must be cut off. If the file were only written over
    // from its start, 3744 old bytes would remain at the end.
    QTest::newRow("longer output is cut") << false << true << QByteArray(4000, 'z') << true;
    // An existing file without data does not count as something to protect, so it is written even
    // when overwriting is not allowed.
    QTest::newRow("empty output, keep") << false << false << QByteArray() << true;
}

// Covers files with different input and output paths. The return value, the output's content and
// the untouched input are checked for each row.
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

// Tries a path that does not exist and then a directory, which exists but cannot be read as a
// file, the latter also as its own output.
void tst_Rc4::missingOrUnreadableInputFails()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    clsRC4 cipher;
    QVERIFY(!cipher.EncryptFile(dir.filePath(QStringLiteral("missing")), out, true, QStringLiteral("Key")));
    QVERIFY(!cipher.EncryptFile(dir.path(), out, true, QStringLiteral("Key")));
    QVERIFY(!cipher.DecryptFile(dir.path(), dir.path(), true, QStringLiteral("Key")));
    // The failed calls must not have created an empty output file on the way.
    QVERIFY(!QFile::exists(out));
    QVERIFY(!clsRC4::FileHasData(dir.path()));
}

void tst_Rc4::failedFileOperationsStillSetTheKey_data()
{
    // clang-format off
    QTest::addColumn<bool>("deciphering");
    // File names relative to the temporary directory. Only "empty.bin", "data.bin" and "kept.bin"
    // are created by the test, so "missing" is really absent.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("encipher a missing file") << false << "missing" << "out.bin" << true;
    QTest::newRow("decipher an empty file in place") << true << "empty.bin" << "empty.bin" << true;
    // Here the input is good and the refusal comes from the output, which already holds data that
    // may not be overwritten.
    QTest::newRow("encipher onto a kept output") << false << "data.bin" << "kept.bin" << false;
    QTest::newRow("decipher onto a kept output") << true << "data.bin" << "kept.bin" << false;
    // clang-format on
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
    // Sets a different key first, so that the last check can tell whether the failed call changed
    // it.
    QVERIFY(cipher.Key(QStringLiteral("Secret")));
    const QString in = dir.filePath(input);
    const QString out = dir.filePath(output);
    const QString key = QStringLiteral("Wiki");
    // The failure itself is required, as a successful call would say nothing about the key after
    // an error.
    QVERIFY(!(deciphering ? cipher.DecryptFile(in, out, overwrite, key) : cipher.EncryptFile(in, out, overwrite, key)));
    // The empty key makes the cipher use whatever key is in force. The expected text belongs to
    // "Wiki"; with "Secret" still in force the result would be a different one.
    QCOMPARE(cipher.EncryptString(QStringLiteral("pedia"), QString(), true), QStringLiteral("1021BF0420"));
}

// Supplies a main() with a QCoreApplication but no GUI, which is enough for the queued call in the
// in-place test. The moc output is included below it because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(tst_Rc4)
#include "tst_rc4.moc"

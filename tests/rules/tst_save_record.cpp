/*
 * Pins down the save record's 6040-byte form and its way to and from a PlayerState. The code page
 * tests come first, since the texts are stored as one byte per character. The next ones check
 * toBytes and fromBytes against fixed offsets: 18 two-byte flags, six texts of 1000 bytes and a
 * four-byte mission number. The last ones check applyTo, which strips the padding that fromBytes
 * leaves in the texts.
 */
#include "economy/owned_items.h"
#include "saves/cp1251.h"
#include "saves/save_record.h"
#include "shell/player_state.h"
#include "support/save_fixture.h"

#include <QTest>

namespace {

// The texts carry no padding, so toBytes has to add it. The owned flags differ between the two
// arrays, so swapping them would show in layout().
SaveRecord sampleRecord()
{
    SaveRecord record;
    record.SoftOwned = {-1, 0, -1, 0, 0, 0, 0, 0, 0};
    record.CompOwned = {0, 0, 0, 0, 0, 0, 0, 0, -1};
    record.Money = QStringLiteral("1234$");
    record.Bank = QStringLiteral("56");
    record.Level = QStringLiteral("Лузер - 1");
    record.Mood = QStringLiteral("Хорошее");
    record.Job = QStringLiteral("3$ в день, слесарь");
    record.DateTime = QStringLiteral("09:30:30 1.07.07");
    record.LastMission = 103;
    return record;
}

// Takes text already in code page bytes, at most kTextSize of them: "1234$" gets 995 spaces.
QByteArray padded(const QByteArray& text)
{
    return text + QByteArray(SaveRecord::kTextSize - text.size(), ' ');
}

}  // namespace

class tst_SaveRecord : public QObject {
    Q_OBJECT

private slots:
    void codePage_data();
    void codePage();
    void everyByteRoundTrips();
    void layout();
    void longTextIsCutAtItsField();
    void bytesRoundTrip();
    void applyTrims_data();
    void applyTrims();
    void stateRoundTrip();
};

void tst_SaveRecord::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "A1$ " << QByteArray("A1$ ");
    QTest::newRow("cyrillic ends") << "АЯая" << QByteArray("\xC0\xDF\xE0\xFF");
    QTest::newRow("yo and number sign") << "Ёё№" << QByteArray("\xA8\xB8\xB9");
    QTest::newRow("euro and dash") << "€—" << QByteArray("\x88\x97");
    // Windows-1251 assigns no character to 0x98; it maps to U+0098 and back, without which not all
    // 256 bytes could round-trip.
    QTest::newRow("undefined 0x98") << QString(QChar(0x98)) << QByteArray("\x98");
    QTest::newRow("nul") << QString(QChar(0)) << QByteArray(1, '\0');
    // One question mark per character. U+0099 is among them because byte 0x99 stands for the
    // trademark sign, not for that control character.
    QTest::newRow("outside the code page") << "é中\u0099" << QByteArray("???");
}

void tst_SaveRecord::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1251::fromUnicode(text), bytes);
    // A question mark put in for a foreign character can't be turned back into it, so that row is
    // checked one way only.
    if (!bytes.contains('?'))
        QCOMPARE(Cp1251::toUnicode(bytes), text);
}

void tst_SaveRecord::everyByteRoundTrips()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    const QString text = Cp1251::toUnicode(bytes);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Cp1251::fromUnicode(text), bytes);
}

void tst_SaveRecord::layout()
{
    const QByteArray bytes = sampleRecord().toBytes();
    QCOMPARE(bytes.size(), 6040);
    // An owned item is -1 in 16 bits, so ffff; the 24 zero digits are the 12 bytes of items 4 to
    // 9.
    QCOMPARE(bytes.first(18).toHex(), QByteArray("ffff0000ffff") + QByteArray(24, '0'));
    QCOMPARE(bytes.sliced(18, 18).toHex(), QByteArray(32, '0') + "ffff");
    QCOMPARE(bytes.sliced(36, 1000), padded("1234$"));
    QCOMPARE(bytes.sliced(1036, 1000), padded("56"));
    // The Cyrillic letters are spelled out as bytes here, so this line doesn't depend on Cp1251
    // being right.
    QCOMPARE(bytes.sliced(2036, 1000), padded("\xCB\xF3\xE7\xE5\xF0 - 1"));
    QCOMPARE(bytes.sliced(3036, 1000), padded(Cp1251::fromUnicode(QStringLiteral("Хорошее"))));
    QCOMPARE(bytes.sliced(4036, 1000), padded(Cp1251::fromUnicode(QStringLiteral("3$ в день, слесарь"))));
    QCOMPARE(bytes.sliced(5036, 1000), padded("09:30:30 1.07.07"));
    // 103 is 0x67, stored low byte first.
    QCOMPARE(bytes.sliced(6036).toHex(), QByteArray("67000000"));

    SaveRecord negative;
    negative.LastMission = -2;
    QCOMPARE(negative.toBytes().sliced(6036).toHex(), QByteArray("feffffff"));
}

void tst_SaveRecord::longTextIsCutAtItsField()
{
    SaveRecord record;
    // 999 nines and the $ fill the field's 1000 bytes exactly; "overflow" has to be dropped and
    // not run into Bank, which starts at 1036.
    record.Money = QString(999, u'9') + QStringLiteral("$") + QStringLiteral("overflow");
    record.Bank = QStringLiteral("7");
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.size(), 6040);
    QCOMPARE(bytes.sliced(36, 1000), QByteArray(999, '9') + '$');
    QCOMPARE(bytes.sliced(1036, 1000), padded("7"));
    QCOMPARE(SaveRecord::fromBytes(bytes).Money, QString(999, u'9') + QStringLiteral("$"));
}

void tst_SaveRecord::bytesRoundTrip()
{
    const QByteArray bytes = sampleRecord().toBytes();
    const SaveRecord back = SaveRecord::fromBytes(bytes + QByteArray("trailing bytes are not read"));
    QCOMPARE(back.SoftOwned, sampleRecord().SoftOwned);
    QCOMPARE(back.CompOwned, sampleRecord().CompOwned);
    // fromBytes keeps the padding: 9 characters of text and 991 spaces.
    QCOMPARE(back.Level, QStringLiteral("Лузер - 1") + QString(991, u' '));
    QCOMPARE(back.LastMission, 103);
    // Texts that already fill their fields gain no more padding, so a record read and written
    // again is the same byte for byte.
    QCOMPARE(back.toBytes(), bytes);
}

void tst_SaveRecord::applyTrims_data()
{
    // clang-format off
    QTest::addColumn<QString>("stored");
    // Expected for money and bank; the job column serves job, date-time, mood and level.
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("job");
    QTest::newRow("padding") << "1234$" + QString(995, u' ') << "1234$" << "1234$";
    // The NUL at the end shields the space before it: trimming for job takes only the leading
    // space.
    QTest::newRow("spaces and nuls inside") << QStringLiteral(" 1 2") + QChar(0) + QStringLiteral("3$ ") + QChar(0) << "123$" << QStringLiteral("1 2") + QChar(0) + QStringLiteral("3$ ") + QChar(0);
    QTest::newRow("inner space kept by trimming") << "  09:30:30 1.07.07  " << "09:30:301.07.07" << "09:30:30 1.07.07";
    QTest::newRow("only spaces are trimmed") << "\tХорошее \t" << "\tХорошее\t" << "\tХорошее \t";
    QTest::newRow("all spaces") << QString(1000, u' ') << "" << "";
    // clang-format on
}

// Money and bank lose every space and NUL; job, date-time, mood and level only their
// outer spaces.
void tst_SaveRecord::applyTrims()
{
    QFETCH(QString, stored);
    QFETCH(QString, money);
    QFETCH(QString, job);
    SaveRecord record;
    record.Money = record.Bank = stored;
    record.Level = record.Mood = record.Job = record.DateTime = stored;
    PlayerState state;
    record.applyTo(state);
    QCOMPARE(state.money(), money);
    QCOMPARE(state.bank(), money);
    QCOMPARE(state.job(), job);
    QCOMPARE(state.dateTime(), job);
    QCOMPARE(state.mood(), job);
    QCOMPARE(state.level(), job);
}

void tst_SaveRecord::stateRoundTrip()
{
    PlayerState saved;
    saved.setMoney(QStringLiteral("1234$"));
    saved.setBank(QStringLiteral("56"));
    saved.setLevel(QStringLiteral("Кул хакер - 5"));
    saved.setSoftOwned(SoftItem::OpenOffice, true);
    saved.setCompOwned(CompItem::HardDisk, true);
    saved.setLastMission(103);

    PlayerState opened;
    // The saved game doesn't own this item, so applyTo has to clear flags as well as set them.
    opened.setSoftOwned(SoftItem::InternetExplorer, true);
    SaveRecord::fromBytes(SaveRecord::fromState(saved).toBytes()).applyTo(opened);
    compareSavedFields(opened, saved);
    // A QCOMPARE that fails inside a helper returns only from the helper, so the test has to stop
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened.lastMission(), 103);
}

QTEST_APPLESS_MAIN(tst_SaveRecord)
#include "tst_save_record.moc"

/*
 * Pins down how profileValue finds a key in INI-like text and how ReadIni does the same for a file
 * on disk. Most cases are rows of text, section, key and expected result, run through one
 * comparison; separate tests cover line endings, the length limit and file access. A distinct
 * default is passed in where a miss must be told apart from a real value.
 */
#include "missions/profile_reader.h"
#include "support/game_texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_ProfileReader : public QObject {
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void crLfAndLfReadAlike_data();
    void crLfAndLfReadAlike();
    void valuesAreCutAt9999Characters_data();
    void valuesAreCutAt9999Characters();
    void fileComesBackUnchanged();
    void missingFileGivesDefault();
};

void tst_ProfileReader::lookup_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Must equal the default that lookup() passes, since rows expecting a miss compare against it.
    const QString d = QStringLiteral("<default>");
    QTest::newRow("plain") << "[Main]\nTitle=Узнать пароль" << "Main" << "Title" << "Узнать пароль";
    // The doubled backslash puts a backslash and an n into the value, not a line break, so the
    // content stays on one line. Only the first equals sign separates key from value.
    QTest::newRow("value holds =") << "[File_1]\nContent=<Add>\\n   Name=TeleStar%1" << "File_1" << "Content" << "<Add>\\n   Name=TeleStar%1";
    QTest::newRow("blanks around key and value") << "[Main]\n  Cost \t=  20 \t" << "Main" << "Cost" << "20";
    // Outer blanks go, but the two blanks between a and b stay.
    QTest::newRow("blanks inside value kept") << "[A]\nk= a  b " << "A" << "k" << "a  b";
    QTest::newRow("blanks in the asked names") << "[Main]\nCost=20" << " Main " << " Cost " << "20";
    QTest::newRow("blanks inside brackets") << "[ Main ]\nCost=20" << "Main" << "Cost" << "20";
    QTest::newRow("indented header") << "  [Main]\nCost=20" << "Main" << "Cost" << "20";
    QTest::newRow("names ignore case") << "[MAIN]\ntItLe=x" << "main" << "TITLE" << "x";
    QTest::newRow("cyrillic names ignore case") << "[Раздел]\nКлюч=1" << "РАЗДЕЛ" << "ключ" << "1";
    QTest::newRow("empty value is not the default") << "[A]\nk=" << "A" << "k" << "";
    QTest::newRow("duplicate key: first wins") << "[A]\nk=first\nk=second" << "A" << "k" << "first";
    // The search ends with the first [A]: y=2 in the later section of the same name is not found,
    // and y=b in [B] does not count either.
    QTest::newRow("section twice: first one only") << "[A]\nx=1\n[B]\ny=b\n[A]\ny=2" << "A" << "y" << d;
    QTest::newRow("section twice: first one found") << "[A]\nx=1\n[B]\n[A]\nx=2" << "A" << "x" << "1";
    QTest::newRow("comment line skipped") << "[A]\n;k=bad\nk=good" << "A" << "k" << "good";
    // Asking for the name with its semicolon must not turn a comment into a key.
    QTest::newRow("comment key not found") << "[A]\n;k=bad" << "A" << ";k" << d;
    QTest::newRow("comment before first section") << ";20\n[Main]\nCost=20" << "Main" << "Cost" << "20";
    QTest::newRow("key before any section") << "k=stray\n[A]\nj=1" << "A" << "k" << d;
    QTest::newRow("key of the next section") << "[A]\nj=1\n[B]\nk=2" << "A" << "k" << d;
    // The bare k is passed over and does not end the search, so the k=1 below it is found.
    QTest::newRow("line without =") << "[A]\nk\nk=1" << "A" << "k" << "1";
    QTest::newRow("missing section") << "[A]\nk=1" << "B" << "k" << d;
    QTest::newRow("missing key") << "[A]\nk=1" << "A" << "j" << d;
    QTest::newRow("key is not a prefix") << "[A]\nkey=1" << "A" << "ke" << d;
    // Names are compared whole; otherwise a request for File_1 would be answered from File_10.
    QTest::newRow("section is not a prefix") << "[File_10]\nk=1" << "File_1" << "k" << d;
    QTest::newRow("empty text") << "" << "A" << "k" << d;
    // clang-format on
}

void tst_ProfileReader::lookup()
{
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(profileValue(text, section, key, QStringLiteral("<default>")), expected);
}

void tst_ProfileReader::crLfAndLfReadAlike_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first line of the section") << "a" << "1";
    QTest::newRow("line before a blank line") << "b" << "two words";
    // This key stands after the blank line, so a blank line must not end the section.
    QTest::newRow("last line, no line end") << "c" << "3";
    // z exists only in [T] with the value 0, so getting the default shows the search stopped at
    // the next header.
    QTest::newRow("in the next section") << "z" << "-";
    // clang-format on
}

void tst_ProfileReader::crLfAndLfReadAlike()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString lf = QStringLiteral(";20\n[S]\na=1\nb=two words\n\nc=3\n[T]\nz=0");
    // Works on a copy because replace changes the string in place, and both forms are needed
    // below.
    const QString crLf = QString(lf).replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QCOMPARE(profileValue(lf, QStringLiteral("S"), key, QStringLiteral("-")), expected);
    QCOMPARE(profileValue(crLf, QStringLiteral("S"), key, QStringLiteral("-")), expected);
}

void tst_ProfileReader::valuesAreCutAt9999Characters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("returned");
    QTest::newRow("9998") << 9998 << 9998;
    QTest::newRow("9999") << 9999 << 9999;
    QTest::newRow("10000") << 10000 << 9999;
    QTest::newRow("20000") << 20000 << 9999;
}

void tst_ProfileReader::valuesAreCutAt9999Characters()
{
    QFETCH(int, length);
    QFETCH(int, returned);
    // The final y marks the end: at length 9999 it must survive, while at 10000 it is the one
    // character cut off, leaving 9999 times x.
    const QString value = QString(length - 1, QLatin1Char('x')) + QLatin1Char('y');
    const QString read = profileValue(QStringLiteral("[A]\nk=") + value + QStringLiteral("\r\nj=1"),
                                      QStringLiteral("A"), QStringLiteral("k"), QString());
    QCOMPARE(read, value.left(returned));
    // Empty text forces the default, which has to obey the same limit: a default of 20000
    // characters comes back with 9999.
    QCOMPARE(profileValue(QString(), QStringLiteral("A"), QStringLiteral("k"), value).size(), returned);
}

void tst_ProfileReader::fileComesBackUnchanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kn.cfg"));
    // Characters outside Latin-1 show that the file is decoded as UTF-8, and the backslash-n pair
    // must come back as two characters, not as a line break.
    const QString value = QStringLiteral("Имя: Василий Сидоров\\nКласс: 8 — №6 {a}$%>");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral(";20\r\n[File_4]\r\nContent=") + value + QStringLiteral("\r\n")).toUtf8());
    // Closing flushes the buffered bytes to disk before ReadIni opens the path on its own.
    file.close();
    // Section and key are asked for in a different case than written, so the file route must
    // ignore case too.
    QCOMPARE(ReadIni(QStringLiteral("file_4"), QStringLiteral("CONTENT"), path, QString()), value);
    QCOMPARE(ReadIni(QStringLiteral("File_4"), QStringLiteral("Name"), path, QStringLiteral("нет")),
             QStringLiteral("нет"));
}

void tst_ProfileReader::missingFileGivesDefault()
{
    QTemporaryDir dir;
    // The directory exists but the file was never created, so ReadIni has to hand back the given
    // default.
    QCOMPARE(ReadIni(QStringLiteral("Main"), QStringLiteral("Text"), dir.filePath(QStringLiteral("none.cfg")),
                     GameTexts::missionNotFound),
             GameTexts::missionNotFound);
}

QTEST_APPLESS_MAIN(tst_ProfileReader)
#include "tst_profile_reader.moc"

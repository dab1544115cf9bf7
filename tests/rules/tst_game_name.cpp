/*
 * Runs isPlainGameName over a table of typed names and savedGames over real files made in a
 * temporary folder. Qt Test calls each _data slot first and then runs the body of the same name
 * once per row. The rows carry an expectation for Linux and one for Windows, and kWindows picks
 * the column to compare, so one run checks only the column of the system it was built for. Each
 * folder row works in a new temporary directory, so files of one row cannot show up in the next.
 */
#include "shell/game_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which typed names make a save file of their own in the game folder, and which files
// of the folder are listed as saved games. Windows holds fewer names than Linux and
// matches "*.kns" in any letter case; each row says what either system does.
class tst_GameName : public QObject {
    Q_OBJECT

private slots:
    void plainNames_data();
    void plainNames();
    void savedGamesOfTheFolder_data();
    void savedGamesOfTheFolder();
};

namespace {

#ifdef Q_OS_WIN
constexpr bool kWindows = true;
#else
// Every system other than Windows is held to the Linux column.
constexpr bool kWindows = false;
#endif

}  // namespace

void tst_GameName::plainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onLinux");
    QTest::addColumn<bool>("onWindows");

    QTest::newRow("latin") << "Mazafaka" << true << true;
    QTest::newRow("cyrillic with spaces") << "Вася Пупкин" << true << true;
    QTest::newRow("dots inside") << "v1.2.kns" << true << true;
    QTest::newRow("space and dot in front") << " .hidden" << true << true;

    // These are refused on both systems. A backslash is legal in a Linux file name, yet it is
    // expected to be refused there too.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("dot") << "." << false << false;
    QTest::newRow("dot dot") << ".." << false << false;
    QTest::newRow("slash") << "../escape" << false << false;
    QTest::newRow("backslash") << "a\\b" << false << false;
    QTest::newRow("control character") << "tab\there" << false << false;
    // Common file systems allow 255 units for one name, so 300 letters fit on neither system.
    QTest::newRow("too long") << QString(300, QLatin1Char('x')) << false << false;

    QTest::newRow("less than") << "a<b" << true << false;
    QTest::newRow("greater than") << "a>b" << true << false;
    QTest::newRow("colon, a hidden stream") << "a:b" << true << false;
    QTest::newRow("double quote") << "a\"b" << true << false;
    QTest::newRow("bar") << "a|b" << true << false;
    QTest::newRow("question mark") << "why?" << true << false;
    QTest::newRow("star") << "*" << true << false;
    QTest::newRow("dot at the end") << "Вася." << true << false;
    QTest::newRow("dots only") << "..." << true << false;
    QTest::newRow("space at the end") << "Вася " << true << false;

    // Windows reserves the device names in any letter case, hence the mixed spellings.
    QTest::newRow("CON") << "CON" << true << false;
    QTest::newRow("prn") << "prn" << true << false;
    QTest::newRow("Aux") << "Aux" << true << false;
    QTest::newRow("nUl") << "nUl" << true << false;
    QTest::newRow("COM1") << "COM1" << true << false;
    QTest::newRow("com9") << "com9" << true << false;
    QTest::newRow("LPT1") << "LPT1" << true << false;
    QTest::newRow("Lpt9") << "Lpt9" << true << false;
    QTest::newRow("COM with a superscript digit") << "COM²" << true << false;
    // An extension does not free a device name: what counts is the part before the first dot, so
    // "NUL.tar.gz" is still NUL and "lpt3 .txt" is still lpt3 once the blank is dropped.
    QTest::newRow("device with an extension") << "con.txt" << true << false;
    QTest::newRow("device with two extensions") << "NUL.tar.gz" << true << false;
    QTest::newRow("device, a space, an extension") << "lpt3 .txt" << true << false;

    // Near misses that must stay allowed, so that the device check compares the whole part before
    // the dot and not just its beginning.
    QTest::newRow("longer than a device") << "CONSOLE" << true << true;
    QTest::newRow("device after a letter") << "xNUL" << true << true;
    QTest::newRow("device as an extension") << "game.con" << true << true;
    QTest::newRow("port without a number") << "COM" << true << true;
    QTest::newRow("port with two digits") << "LPT10" << true << true;
    QTest::newRow("port with a letter") << "COMA" << true << true;
    QTest::newRow("device in cyrillic letters") << "СОМ1" << true << true;
}

void tst_GameName::plainNames()
{
    QFETCH(QString, name);
    QFETCH(bool, onLinux);
    QFETCH(bool, onWindows);
    QCOMPARE(isPlainGameName(name), kWindows ? onWindows : onLinux);
}

void tst_GameName::savedGamesOfTheFolder_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("onLinux");
    QTest::addColumn<QStringList>("onWindows");

    // The Cyrillic pair proves that case is ignored: by plain character code the capital Г would
    // come before the small а.
    QTest::newRow("in order, letter case aside") << QStringList{"beta.kns", "Alpha.kns", "Гена.kns", "арбуз.kns"} << QStringList{"Alpha.kns", "beta.kns", "арбуз.kns", "Гена.kns"} << QStringList{"Alpha.kns", "beta.kns", "арбуз.kns", "Гена.kns"};
    QTest::newRow("ending in capitals, copied from another machine") << QStringList{"Alpha.kns", "Gamma.KNS", "Beta.Kns"} << QStringList{"Alpha.kns"} << QStringList{"Alpha.kns", "Beta.Kns", "Gamma.KNS"};
    QTest::newRow("only an ending") << QStringList{".kns", ".KNS", "x.kns"} << QStringList{"x.kns"} << QStringList{"x.kns"};
    QTest::newRow("other files") << QStringList{"x.knsx", "x.kns.tmp3", "x.kns.lock", "xkns", "x.kn", "kn.cfg"} << QStringList{} << QStringList{};
    // QDir leaves out dot files on Linux unless asked for hidden ones, so this row fails if that
    // request is lost.
    QTest::newRow("a hidden save") << QStringList{".old.kns"} << QStringList{".old.kns"} << QStringList{".old.kns"};
    // clang-format on
}

// Each listed game is the file's name without its ending, and the path to load and to
// save it by is the file's own, in the spelling of the folder.
void tst_GameName::savedGamesOfTheFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, onLinux);
    QFETCH(QStringList, onWindows);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& file : files) {
        QFile made(folder.filePath(file));
        // Opening for writing is enough to create the file; it stays empty, so being listed cannot
        // depend on its content.
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    // A folder with the right ending is present in every row and expected in none.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.kns")));

    QStringList names;
    QStringList paths;
    for (const QString& file : kWindows ? onWindows : onLinux) {
        // The ending ".kns" has 4 characters, so "Alpha.kns" becomes "Alpha".
        names << file.left(file.size() - 4);
        paths << folder.filePath(file);
    }
    QStringList listedNames;
    QStringList listedPaths;
    for (const SavedGame& game : savedGames(folder.path())) {
        listedNames << game.name;
        listedPaths << game.path;
    }
    QCOMPARE(listedNames, names);
    QCOMPARE(listedPaths, paths);
}

QTEST_APPLESS_MAIN(tst_GameName)
#include "tst_game_name.moc"

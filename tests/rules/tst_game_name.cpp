#include "shell/game_name.h"

#include <QTest>

// Which typed names make a save file of their own in the game folder. Windows holds
// fewer names than Linux; each row says what either system does.
class tst_GameName : public QObject {
    Q_OBJECT

private slots:
    void plainNames_data();
    void plainNames();
};

namespace {

#ifdef Q_OS_WIN
constexpr bool kWindows = true;
#else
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

    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("dot") << "." << false << false;
    QTest::newRow("dot dot") << ".." << false << false;
    QTest::newRow("slash") << "../escape" << false << false;
    QTest::newRow("backslash") << "a\\b" << false << false;
    QTest::newRow("control character") << "tab\there" << false << false;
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

    QTest::newRow("CON") << "CON" << true << false;
    QTest::newRow("prn") << "prn" << true << false;
    QTest::newRow("Aux") << "Aux" << true << false;
    QTest::newRow("nUl") << "nUl" << true << false;
    QTest::newRow("COM1") << "COM1" << true << false;
    QTest::newRow("com9") << "com9" << true << false;
    QTest::newRow("LPT1") << "LPT1" << true << false;
    QTest::newRow("Lpt9") << "Lpt9" << true << false;
    QTest::newRow("COM with a superscript digit") << "COM²" << true << false;
    QTest::newRow("device with an extension") << "con.txt" << true << false;
    QTest::newRow("device with two extensions") << "NUL.tar.gz" << true << false;
    QTest::newRow("device, a space, an extension") << "lpt3 .txt" << true << false;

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

QTEST_APPLESS_MAIN(tst_GameName)
#include "tst_game_name.moc"

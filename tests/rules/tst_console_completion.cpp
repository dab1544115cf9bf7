/*
 * Checks what a Tab press does to a console line: the completed text, the new caret and the
 * candidates offered. initTestCase first loads contracts 101 to 108 into a shared map; tab_data
 * then copies them, alters some of the copies and pairs each with access flags, a line and a
 * caret. tab turns the flags into a ConsoleState and makes one call to
 * ConsoleCompletion::complete. Loading has to come first, because the rows are built from the map.
 */
#include "missions/console_completion.h"
#include "missions/mission_loader.h"
#include "missions/mission_texts.h"
#include "shell/random_source.h"
#include "support/console_flags.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(MissionState)

namespace {

// The command words of HELP with their other spellings, and DELETE, which the
// contracts' hints teach.
const QStringList kEveryCommand{QStringLiteral("CLEAR"),    QStringLiteral("CLS"),      QStringLiteral("CONNECT"),
                                QStringLiteral("DELETE"),   QStringLiteral("DIR"),      QStringLiteral("DISCONNECT"),
                                QStringLiteral("EDIT"),     QStringLiteral("EXIT"),     QStringLiteral("FINDPASS"),
                                QStringLiteral("GETREAD"),  QStringLiteral("GETWRITE"), QStringLiteral("HELP"),
                                QStringLiteral("PASSFIND"), QStringLiteral("PASSWORD"), QStringLiteral("READ"),
                                QStringLiteral("VIEW")};

// Filled once by initTestCase, which Qt Test runs before it asks for the data rows.
QMap<int, MissionState> contracts;

// Returns a copy, so a helper can change its mission without affecting other rows. A number that
// was not loaded gives a default MissionState, not an error.
MissionState contract(int number)
{
    return contracts.value(number);
}

// Returns a reference into the caller's mission, valid while that mission and its file list stay
// in place. The match is exact, letter case included, and a wrong name aborts the run, so a row
// can't pass on a mission that was left unaltered.
MissionFile& fileNamed(MissionState& mission, const QString& name)
{
    for (MissionFile& file : mission.ServerFiles)
        if (file.Name == name)
            return file;
    qFatal("no file %s", qPrintable(name));
}

MissionState withDeleted(int number, const QString& name)
{
    MissionState m = contract(number);
    fileNamed(m, name).Deleted = true;
    return m;
}

MissionState withHidden(int number, const QString& name)
{
    MissionState m = contract(number);
    fileNamed(m, name).VisibleAtStart = 0;
    return m;
}

// Mission 101 with a second file whose name is Cyrillic.
MissionState withCyrillicFile()
{
    MissionState m = contract(101);
    MissionFile report;
    report.Name = QStringLiteral("Отчёт.txt");
    report.VisibleAtStart = 1;
    m.ServerFiles << report;
    // The count is stored apart from the list, so it has to be raised by hand when a file is
    // appended.
    m.FileCount = qint32(m.ServerFiles.size());
    return m;
}

}  // namespace

class tst_ConsoleCompletion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tab_data();
    void tab();
};

void tst_ConsoleCompletion::initTestCase()
{
    // The folder is removed when this function returns, so the rows work from the missions held in
    // the map.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // One scripted source serves all eight loads in turn, so the order of loading decides which
    // draw each mission gets.
    ScriptedRandom random({0.5, 0.0});
    for (int number = 101; number <= 108; ++number)
        contracts.insert(number, loadMission(number, missionText(number), folder.path(), random, {}).mission);
}

// A caret of -1 stands for the end of the line, before and after the Tab.
void tst_ConsoleCompletion::tab_data()
{
    // clang-format off
    QTest::addColumn<MissionState>("mission");
    QTest::addColumn<QString>("flagLetters");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<QStringList>("candidates");

    auto row = [](const char* name, const MissionState& mission, const char* flagLetters, const QString& line,
                  int caret, const QString& completed, int caretAfter, const QStringList& candidates) {
        QTest::newRow(name) << mission << QString::fromLatin1(flagLetters) << line << caret << completed << caretAfter << candidates;
    };
    const QStringList none;
    const MissionState m101 = contract(101);
    const MissionState m102 = contract(102);
    const MissionState m103 = contract(103);
    const MissionState m104 = contract(104);

    // The command word.
    row("one command, with a space", m101, "", "co", -1, "coNNECT ", -1, {"CONNECT"});
    row("a whole word gets its space", m101, "", "dir", -1, "dir ", -1, {"DIR"});
    row("mixed case stays as typed", m101, "", "DiSc", -1, "DiScONNECT ", -1, {"DISCONNECT"});
    // Two commands match, so the text grows to their shared PASS and gets no closing space.
    row("several: their common part", m101, "", "p", -1, "pASS", -1, {"PASSFIND", "PASSWORD"});
    row("several sharing no more", m101, "", "get", -1, "get", -1, {"GETREAD", "GETWRITE"});
    // DIR is complete inside neither choice: DIR and DISCONNECT share just DI, so nothing can be
    // added.
    row("a word that begins another", m101, "", "DI", -1, "DI", -1, {"DIR", "DISCONNECT"});
    row("the other spellings", m101, "", "f", -1, "fINDPASS ", -1, {"FINDPASS"});
    row("an empty line offers every command", m101, "", "", -1, "", -1, kEveryCommand);
    row("no command", m101, "", "xyz", -1, "xyz", -1, none);
    // These three letters look like Latin CON but are other characters, so CONNECT must not be
    // offered.
    row("Cyrillic letters are not Latin ones", m101, "", "СОН", -1, "СОН", -1, none);
    row("a Cyrillic word", m101, "", "дир", -1, "дир", -1, none);
    // The caret sits after "co". The space already in the line is used and not doubled, and the
    // caret moves past it: "coNNECT " is 8 characters.
    row("the rest of the line stays", m101, "", "co zaprosto.ru", 2, "coNNECT zaprosto.ru", 8, {"CONNECT"});
    row("the word of a file command", m102, "cr", "VI Content", 2, "VIEW Content", 5, {"VIEW"});
    row("a leading space leaves no command word", m101, "", " di", -1, " di", -1, none);

    // What is never completed.
    row("a server name", m101, "", "CONNECT zap", -1, "CONNECT zap", -1, none);
    row("a password", m101, "c", "GETREAD K", -1, "GETREAD K", -1, none);
    row("the argument of another command", m101, "crw", "DIR Se", -1, "DIR Se", -1, none);
    row("a second space begins no name", m101, "cr", "VIEW  Ser", -1, "VIEW  Ser", -1, none);

    // File names, only while DIR would list them.
    const QString cfg = QStringLiteral("ItIsAConfigurationFileForOurSite.cfg");
    row("before CONNECT", m102, "", "VIEW It", -1, "VIEW It", -1, none);
    row("after CONNECT, before GETREAD", m102, "c", "VIEW It", -1, "VIEW It", -1, none);
    // EDIT itself runs with write access alone, but names are offered under the rule for DIR,
    // which needs read access.
    row("with write access only", m102, "cw", "EDIT It", -1, "EDIT It", -1, none);
    row("after GETREAD", m102, "cr", "VIEW It", -1, "VIEW " + cfg, -1, {cfg});
    row("after DISCONNECT", m102, "", "READ It", -1, "READ It", -1, none);
    row("typed letters keep their case", m102, "cr", "view it", -1, "view itIsAConfigurationFileForOurSite.cfg", -1, {cfg});
    // The name is already whole, so the line keeps its typed case while the candidate shows the
    // stored case.
    row("a file name gets no space", m101, "cr", "READ server.cfg", -1, "READ server.cfg", -1, {"Server.cfg"});
    row("an empty name offers the listing", m102, "crw", "DELETE ", -1, "DELETE ", -1, {"Content", cfg, "Drugs.crypt", "CryptData"});
    row("several files sharing no more", m102, "cr", "read c", -1, "read c", -1, {"Content", "CryptData"});
    row("several files in server order", m103, "cr", "VIEW s", -1, "VIEW s", -1, {"Server.cfg", "Saturday.timetable", "Sunday.timetable"});
    row("one of seven days", m103, "cr", "VIEW W", -1, "VIEW Wednesday.timetable", -1, {"Wednesday.timetable"});
    row("several files: their common part", m104, "crw", "EDIT v", -1, "EDIT vasiliy_", -1, {"Vasiliy_Sidorov.data", "Vasiliy_Petrov.data"});
    row("the part after a common one", m104, "crw", "EDIT Vasiliy_S", -1, "EDIT Vasiliy_Sidorov.data", -1, {"Vasiliy_Sidorov.data"});
    // The four names differ first at the digit, so completion stops after the percent sign. The
    // typed "ph" stays in lower case.
    row("a common part in mixed case", contract(106), "crw", "DELETE ph", -1, "DELETE photo_TS%", -1, {"Photo_TS%1.jpg", "Photo_TS%2.jpg", "Photo_TS%3.jpg", "Photo_TS%4.jpg"});
    row("no file", m104, "cr", "VIEW Z", -1, "VIEW Z", -1, none);
    // Only the text before the caret is completed. "VIEW " is 5 characters and the file name 24,
    // which puts the caret at 29.
    row("the rest after the caret stays", m104, "cr", "VIEW Kr and more", 7, "VIEW Kristina_Otmorozova.data and more", 29, {"Kristina_Otmorozova.data"});

    // Deleted and hidden files are not on offer.
    row("two case files", contract(105), "crw", "DELETE Delo", -1, "DELETE Delo_", -1, {"Delo_14.1562", "Delo_34.521"});
    // With the other case file deleted a single match remains, so the whole name is filled in
    // instead of the shared "Delo_".
    row("one case file deleted", withDeleted(105, "Delo_34.521"), "crw", "DELETE Delo", -1, "DELETE Delo_14.1562", -1, {"Delo_14.1562"});
    row("the deleted file itself", withDeleted(105, "Delo_34.521"), "crw", "VIEW Delo_3", -1, "VIEW Delo_3", -1, none);
    row("a hidden file", withHidden(104, "Vasiliy_Sidorov.data"), "crw", "EDIT Vasiliy_S", -1, "EDIT Vasiliy_S", -1, none);
    row("the visible one beside a hidden one", withHidden(104, "Vasiliy_Sidorov.data"), "crw", "EDIT vasiliy", -1, "EDIT vasiliy_Petrov.data", -1, {"Vasiliy_Petrov.data"});

    // Cyrillic names fold their case too.
    row("a Cyrillic name", withCyrillicFile(), "cr", "VIEW оТ", -1, "VIEW оТчёт.txt", -1, {"Отчёт.txt"});
    row("Cyrillic capitals", withCyrillicFile(), "cr", "VIEW ОТЧЁ", -1, "VIEW ОТЧЁт.txt", -1, {"Отчёт.txt"});
    // clang-format on
}

void tst_ConsoleCompletion::tab()
{
    QFETCH(MissionState, mission);
    QFETCH(QString, flagLetters);
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(QString, completed);
    QFETCH(int, caretAfter);
    QFETCH(QStringList, candidates);
    const ConsoleState state = flags(flagLetters);
    // A caret of -1 is resolved against the typed line, and the expected one against the completed
    // line, so both mean the end although the lengths differ.
    const Completion completion = ConsoleCompletion::complete(line, caret < 0 ? line.size() : caret, state, mission);
    QCOMPARE(completion.line, completed);
    QCOMPARE(completion.caret, caretAfter < 0 ? completed.size() : caretAfter);
    QCOMPARE(completion.candidates, candidates);
}

QTEST_GUILESS_MAIN(tst_ConsoleCompletion)
#include "tst_console_completion.moc"

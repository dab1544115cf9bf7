/*
 * Loads contracts into a throwaway folder and checks the resulting MissionState, the contract text
 * and what is left on disk. The first tables pin the compiled-in missions 101 to 108; later ones
 * feed small hand-made texts to pin defaults, number conversion and placeholders. Random draws are
 * scripted, so the password numbers are known in advance. init() gives each row a new folder and
 * random source, and most comparisons of two loads put the draws back in between. Many tests pass
 * in a previous mission with other values, so that anything carried over shows.
 */
#include "missions/mission_loader.h"
#include "missions/mission_texts.h"
#include "shell/random_source.h"
#include "support/game_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Read password number 51 (0.5 * 99 = 49.5 goes to the even 50), write password number 1.
const QList<double> kDraws = {0.5, 0.0};
// Both texts follow from kDraws: the first draw numbers the read password, the second the write
// password (0.0 * 99 = 0, plus 1). Change them together.
const QString kReadNumber = QStringLiteral("51");
const QString kWriteNumber = QStringLiteral("1");

// A mission text from its lines, joined the way the compiled-in texts are.
QString fixture(const QStringList& lines)
{
    // The separator is two characters, a backslash and an n, not a real line break.
    return lines.join(QStringLiteral("\\n"));
}

// Every field of a loaded mission on its own line, so that two loads compare readably.
QString describe(const MissionState& m)
{
    // The order of the fields matters only in that both sides share it. A field added to
    // MissionState has to be added here as well, or the tests that compare two loads will not
    // notice a difference in it.
    QStringList out = {QString::number(m.NoConn), QString::number(m.CurMission), m.Title,  m.Text,
                       QString::number(m.Cost),   QString::number(m.EndMsg),     m.Server, m.PasswordRead,
                       m.PasswordWrite,           QString::number(m.FileCount)};
    for (const MissionQuestion& q : m.Questions)
        out << q.Text << q.Right;
    // The list itself is walked, not FileCount, so a count that disagrees with the list shows up
    // as a difference too.
    for (const MissionFile& f : m.ServerFiles) {
        out << f.Name << f.Content << f.NeedToEditTo
            << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(f.NeedToEdit)
                   .arg(f.NeedToCopy)
                   .arg(f.NeedToDelete)
                   .arg(f.NeedToSpoil)
                   .arg(f.NeedToUpload)
                   .arg(f.VisibleAtStart)
                   .arg(f.Size)
                   .arg(f.Deleted)
                   .arg(f.Edited);
    }
    return out.join(QLatin1Char('\n'));
}

// A previous mission whose values differ from the loader's defaults, so that a leftover can be
// told from a default: Cost is 150 where a missing key gives 100, and NoConn is 1 where it gives
// 0.
MissionState someEarlierMission()
{
    MissionState m;
    m.CurMission = 104;
    m.Title = QStringLiteral("Будет и успеваемость");
    m.Cost = 150;
    // The count says 3 while the list below holds one question. A load that keeps this count has
    // to build three entries from its own text, so the list cannot simply be carried over.
    m.EndMsg = 3;
    m.NoConn = 1;
    m.FileCount = 2;
    m.Questions = {{QStringLiteral("старый вопрос"), QStringLiteral("старый ответ")}};
    m.ServerFiles = {MissionFile{}, MissionFile{}};
    m.ServerFiles[0].Name = QStringLiteral("Old.data");
    return m;
}

}  // namespace

// Qt Test calls init() before each row of each test, so the members start anew every time. The
// _data slots run before that and must not touch m_dir or m_random.
class tst_MissionLoader : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missions_data();
    void missions();
    void passwords_data();
    void passwords();
    void quiz_data();
    void quiz();
    void fileContents_data();
    void fileContents();

    void nextMission_data();
    void nextMission();
    void allDoneKeepsThePreviousMission();
    void passwordNumbers_data();
    void passwordNumbers();
    void fileIsWrittenForTheReadsAndRemovedAfter();
    void existingTempFileIsOverwrittenAndDeleted();
    void anotherCopyInTheFolder_data();
    void anotherCopyInTheFolder();
    void unwritableFolderLoadsTheSameMission_data();
    void unwritableFolderLoadsTheSameMission();
    void defaultsWithoutAText_data();
    void defaultsWithoutAText();
    void editsThatChangeNothing_data();
    void editsThatChangeNothing();
    void missingCostPays100();
    void unconvertibleCountsKeepThePreviousMission_data();
    void unconvertibleCountsKeepThePreviousMission();
    void zeroCountsLeaveNoEntries();
    void fileNumbers_data();
    void fileNumbers();
    void editTarget_data();
    void editTarget();
    void rightAnswerPlaceholders_data();
    void rightAnswerPlaceholders();

private:
    // Takes the number of the last mission passed, not the one wanted: load(101) loads mission
    // 102.
    HackLoad load(qint32 lastMission, const MissionState& previous = {});
    // Loads a hand-made text in place of a compiled-in one.
    HackLoad loadText(const QString& text, const MissionState& previous = {});
    // The name has to equal the one the loader uses; otherwise the checks that the file is gone
    // would pass without testing anything.
    QString tempFile() const { return m_dir->filePath(QStringLiteral("kn.cfg")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Scripted draws, passed to the loader by reference; setValues() gives a new script before a
    // further load.
    std::unique_ptr<ScriptedRandom> m_random;
};

void tst_MissionLoader::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder with
    // everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here skips the test row, so the tests can use the folder without checking it
    // again.
    QVERIFY(m_dir->isValid());
    m_random = std::make_unique<ScriptedRandom>(kDraws);
}

HackLoad tst_MissionLoader::load(qint32 lastMission, const MissionState& previous)
{
    return loadNextMission(lastMission, m_dir->path(), *m_random, previous);
}

HackLoad tst_MissionLoader::loadText(const QString& text, const MissionState& previous)
{
    // The number 101 is fixed and serves only as the mission's number; title, files and the rest
    // come from the given text.
    return loadMission(101, text, m_dir->path(), *m_random, previous);
}

void tst_MissionLoader::missions_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    // The four list columns at the end run in parallel, one entry per server file in the order of
    // the mission's files, so their lengths have to agree within a row.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("endMsg");
    QTest::addColumn<int>("noConn");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("toEdit");
    QTest::addColumn<QList<int>>("toDelete");

    QTest::newRow("101") << 101 << "Узнать пароль" << 20 << 2 << 0 << "zaprosto.ru" << QStringList{"Server.cfg"} << QList<int>{3} << QList<int>{0} << QList<int>{0};
    QTest::newRow("102") << 102 << "Смотрим содержимое" << 30 << 4 << 0 << "smalldrugs.org" << QStringList{"Content", "ItIsAConfigurationFileForOurSite.cfg", "Drugs.crypt", "CryptData"} << QList<int>{3, 3, 3, 3} << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0};
    // Parentheses matter in QList<int>(8, 0): it is eight zeros, while braces would make a list of
    // the two numbers 8 and 0.
    QTest::newRow("103") << 103 << "kick guard_007" << 90 << 2 << 0 << "guard007.com" << QStringList{"Server.cfg", "Monday.timetable", "Tuesday.timetable", "Wednesday.timetable", "Thursday.timetable", "Friday.timetable", "Saturday.timetable", "Sunday.timetable"} << QList<int>{2, 3, 3, 3, 3, 3, 3, 3} << QList<int>(8, 0) << QList<int>(8, 0);
    QTest::newRow("104") << 104 << "Будет и успеваемость" << 150 << 0 << 0 << "school6.net/d8" << QStringList{"Server.cfg", "Arina_Vasilyeva.data", "Kristina_Otmorozova.data", "Vasiliy_Sidorov.data", "Vasiliy_Petrov.data", "James_Bond.data", "Nick_Smith.data"} << QList<int>{2, 5, 5, 5, 5, 5, 5} << QList<int>{0, 0, 0, 1, 0, 0, 0} << QList<int>(7, 0);
    QTest::newRow("105") << 105 << "Скрываем улики" << 115 << 0 << 0 << "delo-arhiv.ru" << QStringList{"Server.cfg", "Delo_14.1562", "Delo_34.521", "Letter.new"} << QList<int>{2, 5, 5, 5} << QList<int>(4, 0) << QList<int>{0, 0, 1, 1};
    // The %1 to %4 belong to the stored file names. They are compared as they stand and must not
    // pass through arg(), which would take them for markers.
    QTest::newRow("106") << 106 << "Помогаем звезде" << 230 << 0 << 0 << "starphoto.net" << QStringList{"Server.cfg", "Add1.data", "Photo_TS%1.jpg", "Photo_TS%2.jpg", "Photo_TS%3.jpg", "Photo_TS%4.jpg", "Add2.data", "Add3.data", "Add4.data", "Add5.data"} << QList<int>{3, 3, 10, 6, 8, 9, 3, 3, 3, 3} << QList<int>(10, 0) << QList<int>{0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    QTest::newRow("107") << 107 << "Помогаем мусорам" << 250 << 0 << 0 << "gorotdel.ru" << QStringList{"Server.cfg", "Vir1.exec", "Ver2.exec", "Vir3.exec", "Vir4.exec"} << QList<int>{10, 30, 30, 30, 30} << QList<int>(5, 0) << QList<int>{0, 1, 1, 1, 1};
    QTest::newRow("108") << 108 << "Вторая реальность" << 300 << 0 << 1 << "vtoraya-realnost.net" << QStringList{"Server.cfg", "Users.cfg", "Banlist.lst"} << QList<int>{10, 30, 30} << QList<int>{0, 0, 1} << QList<int>(3, 0);
    // clang-format on
}

void tst_MissionLoader::missions()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(int, cost);
    QFETCH(int, endMsg);
    QFETCH(int, noConn);
    QFETCH(QString, server);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, toEdit);
    QFETCH(QList<int>, toDelete);

    // The mission before the wanted one is given as passed, and the filled earlier mission goes in
    // as the previous state, so a field the loader forgot to set would show its old value.
    const HackLoad loaded = load(number - 1, someEarlierMission());
    const MissionState& m = loaded.mission;
    QVERIFY(!loaded.allDone);
    QCOMPARE(m.CurMission, number);
    QCOMPARE(m.Title, title);
    QCOMPARE(m.Cost, cost);
    QCOMPARE(m.EndMsg, endMsg);
    // EndMsg doubles as the number of quiz questions; a mission with 0 has no quiz.
    QCOMPARE(m.Questions.size(), qsizetype(endMsg));
    QCOMPARE(m.NoConn, noConn);
    QCOMPARE(m.Server, server);
    QCOMPARE(m.FileCount, qint32(names.size()));
    QCOMPARE(m.ServerFiles.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const MissionFile& f = m.ServerFiles.at(i);
        // Names the file in failure messages. The array has to live through the loop body, because
        // constData() points into it.
        const QByteArray where = names.at(i).toUtf8();
        QVERIFY2(f.Name == names.at(i), where.constData());
        QVERIFY2(f.Size == sizes.at(i), where.constData());
        QVERIFY2(f.NeedToEdit == toEdit.at(i), where.constData());
        QVERIFY2(f.NeedToDelete == toDelete.at(i), where.constData());
        QVERIFY2(f.VisibleAtStart == 1, where.constData());
        QVERIFY2(f.NeedToCopy == 0 && f.NeedToSpoil == 0 && f.NeedToUpload == 0, where.constData());
        QVERIFY2(!f.Deleted && !f.Edited, where.constData());
        // An edit target is allowed only on a file that has to be edited; elsewhere the text must
        // be empty.
        QVERIFY2(f.NeedToEdit != 0 || f.NeedToEditTo.isEmpty(), where.constData());
    }

    // In the mission text both forms of line break, the two-character mark and %VBCRLF%, must have
    // become real CR LF pairs. File contents differ: they keep the two-character mark.
    QVERIFY(!m.Text.contains(QStringLiteral("\\n")));
    QVERIFY(!m.Text.contains(QStringLiteral("%VBCRLF%")));
    QVERIFY(number == 106 || m.Text.contains(QStringLiteral("\r\n")));  // 106 is one paragraph
    // The contract shown to the player is the title in capitals, an empty line, then the text.
    QCOMPARE(loaded.contractText, title.toUpper() + QStringLiteral("\r\n\r\n") + m.Text);
    QVERIFY(!QFile::exists(tempFile()));
    // Stricter than the check above: no file of any other name may stay behind either.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void tst_MissionLoader::passwords_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    // The patterns describe a password without its number. They give only length and alphabet, so
    // the test pins the shape and not the words.
    QTest::addColumn<QString>("readBase");
    QTest::addColumn<QString>("writeBase");
    // Two lookaheads demand at least one small and one capital letter anywhere, while the part
    // appended to them sets the length.
    const QString mixed = QStringLiteral("(?=.*[a-z])(?=.*[A-Z])");
    QTest::newRow("101") << 101 << "^[A-Z][A-Za-z]{5}$" << "^[A-Z][A-Za-z]{5}$";
    QTest::newRow("102") << 102 << "^[a-z_]{18}$" << "^[a-z_]{13}$";
    QTest::newRow("103") << 103 << "^[0-9]{15}$" << "^[0-9]{15}$";
    QTest::newRow("104") << 104 << "^[A-Z][A-Za-z]{4}$" << "^[A-Z][A-Za-z]{5}$";
    QTest::newRow("105") << 105 << R"(^(?=.*-)(?=.*,)(?=.*[0-9])[a-z0-9,-]{19}$)" << R"(^(?=.*\[)(?=.*,)(?=.*[0-9])[a-z0-9\[,]{20}$)";
    QTest::newRow("106") << 106 << "^" + mixed + "[A-Za-z]{14}$" << "^" + mixed + "[A-Za-z]{19}$";
    QTest::newRow("107") << 107 << "^" + mixed + "[A-Za-z]{14}$" << "^" + mixed + "[A-Za-z]{23}$";
    QTest::newRow("108") << 108 << "^[a-z]{11}[0-9]{5}$" << "^[A-Z]{6}$";
    // clang-format on
}

void tst_MissionLoader::passwords()
{
    QFETCH(int, number);
    QFETCH(QString, readBase);
    QFETCH(QString, writeBase);
    const MissionState m = load(number - 1).mission;
    // The ending has to be checked before it is cut off, because chopped() removes that many
    // characters whatever they are.
    QVERIFY(m.PasswordRead.endsWith(kReadNumber));
    QVERIFY(m.PasswordWrite.endsWith(kWriteNumber));
    // Leaves the base alone: "Kaktus51" becomes "Kaktus", six letters with a capital first, which
    // fits the row for 101.
    const QString read = m.PasswordRead.chopped(kReadNumber.size());
    const QString write = m.PasswordWrite.chopped(kWriteNumber.size());
    QVERIFY2(QRegularExpression(readBase).match(read).hasMatch(), qPrintable(read));
    QVERIFY2(QRegularExpression(writeBase).match(write).hasMatch(), qPrintable(write));
}

void tst_MissionLoader::quiz_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    // Counted from 1, like the Msg_ sections; the test subtracts 1 for the list.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("right");  // "%pr" / "%pw": the loaded password
    const QString readQuestion = QStringLiteral("Какой пароль используется для чтения?");
    const QString writeQuestion = QStringLiteral("Какой пароль используется для записи?");
    QTest::newRow("101/1") << 101 << 1 << readQuestion << "%pr";
    QTest::newRow("101/2") << 101 << 2 << writeQuestion << "%pw";
    QTest::newRow("102/1") << 102 << 1 << readQuestion << "%pr";
    QTest::newRow("102/2") << 102 << 2 << writeQuestion << "%pw";
    // The answer agrees with the four files that the missions table lists for 102.
    QTest::newRow("102/3") << 102 << 3 << "Сколько файлов на сервере (например, \"5\")?" << "4";
    QTest::newRow("102/4") << 102 << 4 << "Как называется файл, имеющий расширение \".CFG\" (например, \"ABC.CFG\")?" << "ItIsAConfigurationFileForOurSite.cfg";
    // Both answers have to agree with Wednesday's timetable, "13:00 - 15:15", which the file
    // contents table pins.
    QTest::newRow("103/1") << 103 << 1 << "С какого времени начинают дежурить охранники в среду (например, \"05:15\")?" << "13:00";
    QTest::newRow("103/2") << 103 << 2 << "До какого времени будут дежурить охранники в среду (например, \"07:45\")?" << "15:15";
    // clang-format on
}

void tst_MissionLoader::quiz()
{
    QFETCH(int, number);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, right);
    const MissionState m = load(number - 1).mission;
    // The password is not known while the table is being built, so the row holds a marker that is
    // replaced here by what this load produced.
    if (right == QLatin1String("%pr"))
        right = m.PasswordRead;
    else if (right == QLatin1String("%pw"))
        right = m.PasswordWrite;
    QCOMPARE(m.Questions.at(index - 1).Text, text);
    QCOMPARE(m.Questions.at(index - 1).Right, right);
}

void tst_MissionLoader::fileContents_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    // Counted from 1 in the order of the mission's files; file 1 is Server.cfg except in 102.
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("editTarget");  // NeedToEditTo rather than Content
    QTest::addColumn<QString>("pattern");

    // Escaping makes characters such as $ and { literal, and the anchors rule out extra text
    // before or after.
    auto exact = [](const QString& stored) {
        return QRegularExpression::anchoredPattern(QRegularExpression::escape(stored));
    };
    // A fixed number of printable ASCII characters without blanks. The class [!-~] includes the
    // backslash, so the lookahead is needed to rule out a line break mark inside.
    auto filler = [](int length) { return QStringLiteral(R"(^(?!.*\\n)[!-~]{%1}$)").arg(length); };
    auto bits = [](int length) { return QStringLiteral("^[01]{%1}$").arg(length); };
    // A school card: name, form, an empty line, then six subjects. Five of them end in a break
    // mark and the last does not, hence the {5} plus one more. The second arg() fills both %2
    // markers with the allowed grades.
    auto card = [](int form, const QString& grades) {
        return QStringLiteral(R"(^Имя: [А-Яа-яЁё ]+\\nКласс: %1\\n\\n([А-Яа-яЁё ]+: [%2]\\n){5}[А-Яа-яЁё ]+: [%2]$)")
            .arg(form)
            .arg(grades);
    };
    // Name and file name are themselves patterns and go in unescaped, so a caller has to escape a
    // literal dot, as in \.wav.
    auto addRule = [](const QString& name, const QString& fileName) {
        return QStringLiteral(R"(^<Add>\\n   Name=%1\\n   FileName=%2\\n</Add>$)").arg(name, fileName);
    };
    const QString encoded = exact(QStringLiteral("<файл кодирован неизвестным способом.>"));
    const QString photo = exact(QStringLiteral("<Донельзя неприличная фотография TeleStar100%>"));
    // One template for content and target: a single arg() call fills all seven %1 markers, so
    // arg(5) gives straight fives and arg(2) straight twos.
    const QString sidorov = QStringLiteral(
        "Имя: Василий Сидоров\\nКласс: 8\\n\\nАлгебра: %1\\nГеометрия: %1\\n"
        "Русский язык: %1\\nФизика: %1\\nХимия: %1\\nТруд: %1\\nФизкультура: %1");
    const QString virus = exact(QStringLiteral("{Critical Error}{a}{B}{c} P0$$ible viru$!"));
    const QString other = QStringLiteral("[A-Za-z_]+");
    // Looks ahead for the name as a complete line: it must stand at the start or after a break
    // mark, and be followed by a mark or the end. As a lookahead it consumes nothing, so several
    // can be chained in any order.
    const QString ban = QStringLiteral(R"(^(?=(.*\\n)?%1(\\n|$)))");

    QTest::newRow("101 Server.cfg") << 101 << 1 << false << filler(74);
    QTest::newRow("101 no edit target") << 101 << 1 << true << "^$";
    QTest::newRow("102 Content") << 102 << 1 << false << exact(QStringLiteral("1. It is a very small company\\n2.We sell drugs\\n" "3.I want to BUY!!\\n4. E-mail us!"));
    QTest::newRow("102 .cfg") << 102 << 2 << false << filler(63);
    QTest::newRow("102 Drugs.crypt") << 102 << 3 << false << bits(69);
    QTest::newRow("102 CryptData") << 102 << 4 << false << bits(103);
    QTest::newRow("103 Server.cfg") << 103 << 1 << false << filler(42);
    const QStringList duty = {"05:30 - 06:15", "06:00 - 11:00", "13:00 - 15:15", "09:45 - 10:30",
                              "17:35 - 20:00", "07:00 - 09:00", "13:15 - 00:00"};
    // File 1 is Server.cfg, so the days start at file 2: day 2 is Wednesday in file 4, and its row
    // is named "103 day 3".
    for (int day = 0; day < duty.size(); ++day)
        QTest::addRow("103 day %d", day + 1) << 103 << day + 2 << false << exact(duty.at(day));
    QTest::newRow("104 Server.cfg") << 104 << 1 << false << filler(83);
    QTest::newRow("104 Arina") << 104 << 2 << false << card(6, "45");
    QTest::newRow("104 Kristina") << 104 << 3 << false << card(1, "45");
    QTest::newRow("104 Sidorov") << 104 << 4 << false << exact(sidorov.arg(5));
    QTest::newRow("104 Sidorov target") << 104 << 4 << true << exact(sidorov.arg(2));
    // The card pattern allows 2, 3 and 5; the three lookaheads add that each of them occurs at
    // least once.
    QTest::newRow("104 Petrov") << 104 << 5 << false << "(?=.*: 2)(?=.*: 3)(?=.*: 5)" + card(7, "235");
    QTest::newRow("104 Bond") << 104 << 6 << false << virus;
    QTest::newRow("104 Smith") << 104 << 7 << false << virus;
    QTest::newRow("105 Server.cfg") << 105 << 1 << false << filler(81);
    // The heading is followed by exactly three numbered lines, each running up to the next break
    // mark; the other case file has four.
    QTest::newRow("105 other case") << 105 << 2 << false << R"(^Улики:(\\n[1-3]\. [^\\]+){3}$)";
    QTest::newRow("105 the case") << 105 << 3 << false << R"(^Улики:(\\n[1-4]\. [^\\]+){4}$)";
    // Without anchors, the word may stand anywhere in the letter.
    QTest::newRow("105 letter") << 105 << 4 << false << "Ушастый";
    QTest::newRow("106 Server.cfg") << 106 << 1 << false << filler(89);
    QTest::newRow("106 Add1") << 106 << 2 << false << addRule(other, R"([^\\]+\.wav)");
    for (int p = 3; p <= 6; ++p)
        QTest::addRow("106 photo %d", p - 2) << 106 << p << false << photo;
    // The %1 here is stored text, so the string goes to exact() directly and not through arg().
    QTest::newRow("106 Add2") << 106 << 7 << false << exact(QStringLiteral("<Add>\\n   Name=TeleStar%1\\n   " "FileName=Photo_TS$<counter>.jpg\\n</Add>"));
    QTest::newRow("106 Add3") << 106 << 8 << false << addRule(other, R"([^\\]+\.jpg)");
    QTest::newRow("106 Add4") << 106 << 9 << false << addRule(other, R"([^\\]+\.avi)");
    QTest::newRow("106 Add5") << 106 << 10 << false << addRule(other, R"([^\\]+\.mov)");
    QTest::newRow("107 Server.cfg") << 107 << 1 << false << encoded;
    for (int v = 2; v <= 5; ++v)
        QTest::addRow("107 virus %d", v - 1) << 107 << v << false << bits(184);
    QTest::newRow("108 Server.cfg") << 108 << 1 << false << encoded;
    // Requires the three names in any order within a list of exactly eight lines. mid(1) drops the
    // ^ from the second and third lookahead, as the first one already anchors the pattern.
    QTest::newRow("108 Users.cfg") << 108 << 2 << false << ban.arg(QStringLiteral("Doomer\\$")) + ban.arg("ToFred").mid(1) + ban.arg("CoolHacker").mid(1) + R"([^\\]+(\\n[^\\]+){7}$)";
    QTest::newRow("108 Banlist") << 108 << 3 << false << exact(QStringLiteral("Doomer$\\nToFred\\nCoolHacker\\nxxxXAKEPxxx"));
    // The target drops the three names that Users.cfg is required to contain and keeps only the
    // last line of the list.
    QTest::newRow("108 Banlist target") << 108 << 3 << true << exact(QStringLiteral("xxxXAKEPxxx"));
    // clang-format on
}

void tst_MissionLoader::fileContents()
{
    QFETCH(int, number);
    QFETCH(int, file);
    QFETCH(bool, editTarget);
    QFETCH(QString, pattern);
    // Copies the file out of the list: load() returns a temporary, and a reference into it would
    // dangle after this statement.
    const MissionFile f = load(number - 1).mission.ServerFiles.at(file - 1);
    const QString stored = editTarget ? f.NeedToEditTo : f.Content;
    const QRegularExpression expected(pattern);
    // A broken pattern matches nothing, so it is reported first as an error in the table rather
    // than as a wrong mission.
    QVERIFY2(expected.isValid(), qPrintable(expected.errorString()));
    QVERIFY2(expected.match(stored).hasMatch(), qPrintable(stored));
}

void tst_MissionLoader::nextMission_data()
{
    QTest::addColumn<qint32>("lastMission");
    QTest::addColumn<qint32>("loaded");
    QTest::addColumn<QString>("title");
    // 0 and 100 both lead to the first mission, 101.
    QTest::newRow("none passed") << 0 << 101 << "Узнать пароль";
    QTest::newRow("100") << 100 << 101 << "Узнать пароль";
    QTest::newRow("101 passed") << 101 << 102 << "Смотрим содержимое";
    QTest::newRow("107 passed") << 107 << 108 << "Вторая реальность";
    // The number still goes up by one, but there is no text for 51, so the title is empty.
    QTest::newRow("damaged 50") << 50 << 51 << "";
    QTest::newRow("damaged -1") << -1 << 0 << "";
    // Adding one to the largest qint32 would overflow; the expected number is 0, the same as after
    // -1.
    QTest::newRow("damaged largest") << std::numeric_limits<qint32>::max() << 0 << "";
}

void tst_MissionLoader::nextMission()
{
    QFETCH(qint32, lastMission);
    QFETCH(qint32, loaded);
    QFETCH(QString, title);
    const HackLoad result = load(lastMission);
    // A number without a text is not the same as having passed all missions.
    QVERIFY(!result.allDone);
    QCOMPARE(result.mission.CurMission, loaded);
    QCOMPARE(result.mission.Title, title);
    QVERIFY(!QFile::exists(tempFile()));
}

void tst_MissionLoader::allDoneKeepsThePreviousMission()
{
    const MissionState previous = someEarlierMission();
    int pumps = 0;
    // The callback counts how often the loader calls back during a load; a normal load does so
    // twice.
    const HackLoad result = loadNextMission(108, m_dir->path(), *m_random, previous, [&pumps] { ++pumps; });
    QVERIFY(result.allDone);
    QCOMPARE(result.contractText, QStringLiteral("Вы прошли все задания!"));
    // The previous mission has to come back unchanged, with its own questions and files.
    QCOMPARE(describe(result.mission), describe(previous));
    // Nothing is written, read or drawn once the missions are used up.
    QCOMPARE(pumps, 0);
    QCOMPARE(m_random->draws(), 0);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void tst_MissionLoader::passwordNumbers_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("number");
    QTest::newRow("0") << 0.0 << "1";
    // The number is r * 99 rounded, plus 1, so the range is 1 to 100. Here 98.9999 rounds to 99
    // and gives 100.
    QTest::newRow("just below 1") << 0.999999 << "100";
    QTest::newRow("half goes to even 50") << 0.5 << "51";
    // 0.25 * 99 = 24.75 rounds to 25 and gives 26; in the next row 0.99 rounds to 1 and gives 2.
    QTest::newRow("0.25") << 0.25 << "26";
    QTest::newRow("0.01") << 0.01 << "2";
}

// Each password takes a draw of its own: the write password never repeats the read draw.
void tst_MissionLoader::passwordNumbers()
{
    QFETCH(double, r);
    QFETCH(QString, number);
    // The second draw stays at 0, so the write password is "Sekret1" in each row; reusing the
    // first draw would show in the other rows.
    m_random->setValues({r, 0.0});
    const MissionState m = load(0).mission;
    QCOMPARE(m.PasswordRead, QStringLiteral("Kaktus") + number);
    QCOMPARE(m.PasswordWrite, QStringLiteral("Sekret1"));
    QCOMPARE(m_random->draws(), 2);
}

void tst_MissionLoader::fileIsWrittenForTheReadsAndRemovedAfter()
{
    QList<QByteArray> seen;
    // The callback runs while the load is under way and records the file as it is on disk. The
    // "<missing>" marker tells an absent file from an empty one.
    const HackLoad result = loadNextMission(101, m_dir->path(), *m_random, {}, [&] {
        QFile file(tempFile());
        seen.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>"));
    });
    // Two calls, and the file must hold the same full contract at both.
    QCOMPARE(seen.size(), 2);
    const QByteArray expected = (profileForm(*missionText(102)) + QStringLiteral("\r\n")).toUtf8();
    QCOMPARE(seen.at(0), expected);
    QCOMPARE(seen.at(1), expected);
    // Section lines end in real CR LF, whereas a %VBCRLF% inside a value becomes the two-character
    // mark, so the value stays on one line of the file.
    QVERIFY(expected.contains("\r\n[Main]\r\n"));
    QVERIFY(expected.contains("%VBCRLF%") == false);
    QVERIFY(expected.contains("\\n\\nP.S.: "));
    QVERIFY(!QFile::exists(tempFile()));
    QCOMPARE(result.mission.Title, QStringLiteral("Смотрим содержимое"));
}

void tst_MissionLoader::existingTempFileIsOverwrittenAndDeleted()
{
    QFile old(tempFile());
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 48 bytes fifty times over, 2400 in all. If the loader wrote over the start without
    // truncating, old sections could remain after the new text.
    old.write(QByteArray("[Main]\r\nTitle=Old\r\nCost=1\r\n[Do]\r\nServer=old.ru\r\n").repeated(50));
    // Closing flushes the buffered text to disk and frees the file, so the loader finds it
    // complete.
    old.close();
    const MissionState m = load(0).mission;
    QCOMPARE(m.Title, QStringLiteral("Узнать пароль"));
    QCOMPARE(m.Cost, 20);
    QCOMPARE(m.Server, QStringLiteral("zaprosto.ru"));
    QVERIFY(!QFile::exists(tempFile()));
}

void tst_MissionLoader::anotherCopyInTheFolder_data()
{
    QTest::addColumn<bool>("deletes");  // the other copy ends its load, deleting the file
    QTest::newRow("writes its contract") << false;
    QTest::newRow("deletes the file") << true;
}

// Another copy of the game in the same folder loads a contract at the same time through
// the same "kn.cfg": this copy still gets its own contract, and leaves no file behind.
void tst_MissionLoader::anotherCopyInTheFolder()
{
    QFETCH(bool, deletes);
    const QByteArray otherCopy = (profileForm(*missionText(105)) + QStringLiteral("\r\n")).toUtf8();
    // The reference result, loaded with nobody interfering; both loads are of mission 102, while
    // the other copy writes 105.
    const HackLoad alone = load(101);
    // The first load has used draws, so the script starts again; otherwise the passwords could
    // differ for a reason that has nothing to do with the other copy.
    m_random->setValues(kDraws);
    QStringList seen;
    int pumps = 0;
    const HackLoad result = loadNextMission(101, m_dir->path(), *m_random, {}, [&] {
        // Runs at every call, so the listing from before the interference is the first entry,
        // checked below.
        seen += QDir(m_dir->path()).entryList(QDir::Files);
        // Once this copy has written its contract, before it reads it back.
        if (++pumps != 1)
            return;
        QFile file(tempFile());
        if (deletes) {
            // A failing QVERIFY in here leaves only the callback; the failure is recorded, but the
            // load goes on.
            QVERIFY(file.remove());
        } else {
            // The file is closed at the end of the callback, so the foreign contract is fully on
            // disk when the load continues.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(otherCopy);
        }
    });
    QCOMPARE(seen.value(0), QStringLiteral("kn.cfg"));
    QCOMPARE(result.mission.Title, QStringLiteral("Смотрим содержимое"));
    // The whole mission has to match, not just the title: one value taken from 105 would fail
    // here.
    QCOMPARE(describe(result.mission), describe(alone.mission));
    QCOMPARE(result.contractText, alone.contractText);
    // Holds in both rows: the loader removes the file the other copy rewrote, and copes with one
    // that is already gone.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void tst_MissionLoader::unwritableFolderLoadsTheSameMission_data()
{
    QTest::addColumn<qint32>("lastMission");
    QTest::newRow("none passed") << 0;
    // Together with the row above this covers all eight missions, since 101 to 107 passed load 102
    // to 108.
    for (qint32 passed = 101; passed <= 107; ++passed)
        QTest::addRow("%d passed", passed) << passed;
}

// Without a temporary file the contract is read from memory: the same mission, not a
// default one with no files, one empty question and 100$ that passes on nothing.
void tst_MissionLoader::unwritableFolderLoadsTheSameMission()
{
    QFETCH(qint32, lastMission);
    const HackLoad writable = load(lastMission);
    m_random->setValues(kDraws);
    // Below a regular file nothing can be created, not even by root.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = blocker.fileName() + QStringLiteral("/game");
    // Proves the setup: if the file could be created here, the test would only repeat the ordinary
    // load.
    QVERIFY(!QFile(folder + QStringLiteral("/kn.cfg")).open(QIODevice::WriteOnly));

    const HackLoad unwritable = loadNextMission(lastMission, folder, *m_random, someEarlierMission());

    QCOMPARE(describe(unwritable.mission), describe(writable.mission));
    QCOMPARE(unwritable.contractText, writable.contractText);
    // An equal pair of empty missions would satisfy the comparison above, so files are required
    // too.
    QVERIFY(!unwritable.mission.ServerFiles.isEmpty());
    // The failed write must not leave a file next to the blocker either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"blocker"});
}

void tst_MissionLoader::defaultsWithoutAText_data()
{
    QTest::addColumn<qint32>("lastMission");
    QTest::newRow("no text for the number") << 50;
}

void tst_MissionLoader::defaultsWithoutAText()
{
    QFETCH(qint32, lastMission);
    // The server expected without a text is that of the first mission, so it is taken from there
    // and not spelled out.
    const QString firstServer = load(0).mission.Server;
    m_random->setValues(kDraws);

    const HackLoad result = loadNextMission(lastMission, m_dir->path(), *m_random, someEarlierMission());
    QCOMPARE(result.mission.CurMission, lastMission + 1);
    const MissionState& m = result.mission;
    QVERIFY(!result.allDone);
    // The title is empty, so the contract text starts directly with the empty line.
    QCOMPARE(result.contractText, QStringLiteral("\r\n\r\nЗадание не найдено."));
    QCOMPARE(m.Title, QString());
    QCOMPARE(m.Text, GameTexts::missionNotFound);
    QCOMPARE(m.Cost, 100);
    // With no EndMsg key the count is 1, and with no Msg_1 section that single question is blank.
    QCOMPARE(m.EndMsg, 1);
    QCOMPARE(m.Questions.size(), 1);
    QCOMPARE(m.Questions.at(0).Text, QString());
    QCOMPARE(m.Questions.at(0).Right, QString());
    QCOMPARE(m.FileCount, 0);
    QVERIFY(m.ServerFiles.isEmpty());
    QCOMPARE(m.NoConn, 0);
    QCOMPARE(m.Server, firstServer);
    // There is no base to put in front, so the passwords are the bare numbers 51 and 1.
    QCOMPARE(m.PasswordRead, kReadNumber);
    QCOMPARE(m.PasswordWrite, kWriteNumber);
    QVERIFY(!QFile::exists(tempFile()));
}

void tst_MissionLoader::editsThatChangeNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("changed");
    // clang-format off
    // A mission file's first line is a comment, and the game reads none of these keys.
    const QRegularExpression ignoredKeys(QStringLiteral(R"((CompVer|ConsoleVer|WorkStatus|Timer|CanWord|Virus1)=[^\\]*)"));
    for (int number = 101; number <= 108; ++number) {
        const QString original = *missionText(number);
        // Skips the first line and its mark; the 2 is the length of that mark, a backslash and an
        // n.
        const QString rest = original.mid(original.indexOf(QStringLiteral("\\n")) + 2);
        QTest::addRow("%d without its first line", number) << number << rest;
        QTest::addRow("%d with another first line", number) << number << QStringLiteral(";0\\n") + rest;
    }
    // Works on a copy, because replace() changes the string it is called on. \1 puts the key's
    // name back, so only the value differs.
    QTest::newRow("107 with other values of the ignored keys") << 107 << QString(*missionText(107)).replace(ignoredKeys, QStringLiteral(R"(\1=что угодно)"));
    // clang-format on
}

void tst_MissionLoader::editsThatChangeNothing()
{
    QFETCH(int, number);
    QFETCH(QString, changed);
    const QString original = *missionText(number);
    // Guards the table: a row whose edit had no effect would otherwise pass without testing
    // anything.
    QVERIFY(changed != original);
    const MissionState a = loadMission(number, original, m_dir->path(), *m_random, {}).mission;
    const MissionState b = loadMission(number, changed, m_dir->path(), *m_random, {}).mission;
    QCOMPARE(describe(b), describe(a));
}

void tst_MissionLoader::missingCostPays100()
{
    MissionState previous;
    // The 20 stands here and in the comment line of the text. Getting 100 shows that a missing
    // Cost takes the default and neither of the two.
    previous.Cost = 20;
    const MissionState m =
        loadText(fixture({";20", "[Main]", "Title=Без цены", "EndMsg=0", "", "[Do]", "Files=0"}), previous).mission;
    QCOMPARE(m.Cost, 100);
    QCOMPARE(m.Title, QStringLiteral("Без цены"));
}

void tst_MissionLoader::unconvertibleCountsKeepThePreviousMission_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Cost") << "Cost";
    QTest::newRow("EndMsg") << "EndMsg";
    QTest::newRow("Files") << "Files";
    QTest::newRow("NoConn") << "NoConn";
}

void tst_MissionLoader::unconvertibleCountsKeepThePreviousMission()
{
    QFETCH(QString, key);
    const MissionState previous = someEarlierMission();
    // Builds a key line with a value that is no number for the key under test and a valid one for
    // the others, so each row spoils exactly one count.
    auto line = [&key](const QString& name, const QString& value) {
        return name + QLatin1Char('=') + (name == key ? QStringLiteral("много") : value);
    };
    // Msg_3 and File_2 lie beyond the valid counts of 1. They are reached only if the previous
    // counts, 3 questions and 2 files, are kept.
    const QString text = fixture({"[Main]", line("Cost", "5"), line("EndMsg", "1"), "", "[Do]", line("Files", "1"),
                                  line("NoConn", "0"), "", "[Msg_1]", "Text=q1", "", "[Msg_3]", "Text=q3", "",
                                  "[File_2]", "Name=Second.data"});
    const MissionState m = loadText(text, previous).mission;
    // An unconvertible value keeps the previous number, unlike a missing key, which takes the
    // default.
    QCOMPARE(m.Cost, key == QLatin1String("Cost") ? previous.Cost : 5);
    QCOMPARE(m.EndMsg, key == QLatin1String("EndMsg") ? previous.EndMsg : 1);
    QCOMPARE(m.FileCount, key == QLatin1String("Files") ? previous.FileCount : 1);
    QCOMPARE(m.NoConn, key == QLatin1String("NoConn") ? previous.NoConn : 0);
    QCOMPARE(m.Questions.size(), qsizetype(m.EndMsg));
    QCOMPARE(m.Questions.first().Text, QStringLiteral("q1"));
    // With the count kept at 3 the last question is read from Msg_3; with 1, first and last are
    // the same entry.
    QCOMPARE(m.Questions.last().Text, key == QLatin1String("EndMsg") ? QStringLiteral("q3") : QStringLiteral("q1"));
    QCOMPARE(m.ServerFiles.size(), qsizetype(m.FileCount));
    // With one file the name is empty, because the text has no File_1 section.
    QCOMPARE(m.ServerFiles.last().Name, key == QLatin1String("Files") ? QStringLiteral("Second.data") : QString());
}

// The arrays of the mission before never leak into one without a quiz or files.
void tst_MissionLoader::zeroCountsLeaveNoEntries()
{
    // Both sections exist, but a count of zero means they are not read.
    const MissionState m = loadText(fixture({"[Main]", "EndMsg=0", "", "[Do]", "Files=0", "", "[Msg_1]", "Text=q", "",
                                             "[File_1]", "Name=Hidden.data"}),
                                    someEarlierMission())
                               .mission;
    QCOMPARE(m.EndMsg, 0);
    QVERIFY(m.Questions.isEmpty());
    QCOMPARE(m.FileCount, 0);
    QVERIFY(m.ServerFiles.isEmpty());
}

void tst_MissionLoader::fileNumbers_data()
{
    QTest::addColumn<QString>("line");  // empty: the key is missing
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("visible");
    QTest::newRow("whole") << "7" << 7 << 7;
    // A missing key gives Size 0 and VisibleAtStart 1, so a file is visible unless its text says
    // otherwise. A key with an unusable value gives 0 for both.
    QTest::newRow("missing") << "" << 0 << 1;
    QTest::newRow("not a number") << "big" << 0 << 0;
    QTest::newRow("empty value") << "=" << 0 << 0;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    QTest::newRow("half to even down") << "2.5" << 2 << 2;
    QTest::newRow("half to even up") << "3.5" << 4 << 4;
    QTest::newRow("exponent") << "1e1" << 10 << 10;
    QTest::newRow("negative") << "-3" << -3 << -3;
    // Too large for qint32, so it counts as no number and gives 0 instead of a cut-off value.
    QTest::newRow("past 32 bits") << "99999999999" << 0 << 0;
}

void tst_MissionLoader::fileNumbers()
{
    QFETCH(QString, line);
    QFETCH(int, size);
    QFETCH(int, visible);
    QStringList lines = {"[Do]", "Files=1", "", "[File_1]", "Name=A.data"};
    // The row's "=" stands for keys that are present but have nothing after the equals sign; an
    // empty line adds no keys at all.
    if (line == QLatin1String("="))
        lines << "Size="
              << "VisibleAtStart=";
    else if (!line.isEmpty())
        lines << "Size=" + line << "VisibleAtStart=" + line << "NeedToDelete=" + line << "NeedToEdit=" + line;
    const MissionFile f = loadText(fixture(lines)).mission.ServerFiles.at(0);
    QCOMPARE(f.Size, size);
    QCOMPARE(f.VisibleAtStart, visible);
    // The two Need keys are written only in the ordinary rows, so only those can check them.
    if (!line.isEmpty() && line != QLatin1String("=")) {
        QCOMPARE(f.NeedToDelete, size);
        QCOMPARE(f.NeedToEdit, size);
    }
}

void tst_MissionLoader::editTarget_data()
{
    // clang-format off
    QTest::addColumn<QString>("value");  // empty: the key is missing
    QTest::addColumn<QString>("stored");
    // The word Nothing stands for no target. It must be the entire value in exactly this case;
    // blanks around it are dropped first.
    QTest::newRow("Nothing") << "NeedToEditTo=Nothing" << "";
    QTest::newRow("Nothing with blanks") << "NeedToEditTo=  Nothing " << "";
    QTest::newRow("other case") << "NeedToEditTo=nothing" << "nothing";
    QTest::newRow("longer") << "NeedToEditTo=Nothing more" << "Nothing more";
    QTest::newRow("missing") << "" << "";
    QTest::newRow("line breaks kept") << "NeedToEditTo=a%VBCRLF%b" << "a\\nb";
    // clang-format on
}

void tst_MissionLoader::editTarget()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QStringList lines = {"[Do]", "Files=1", "", "[File_1]", "Content=x%VBCRLF%%VBCRLF%y"};
    if (!value.isEmpty())
        lines << value;
    const MissionFile f = loadText(fixture(lines)).mission.ServerFiles.at(0);
    QCOMPARE(f.NeedToEditTo, stored);
    // Two marks in a row must both survive, each as a backslash and an n, and not as real line
    // breaks.
    QCOMPARE(f.Content, QStringLiteral("x\\n\\ny"));
}

void tst_MissionLoader::rightAnswerPlaceholders_data()
{
    // clang-format off
    QTest::addColumn<QString>("readBase");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("expected");
    QTest::newRow("read") << "Kaktus" << "%pr" << "Kaktus51";
    QTest::newRow("write") << "Kaktus" << "%pw" << "W1";
    QTest::newRow("both, twice") << "Kaktus" << "%pr/%pw/%pr" << "Kaktus51/W1/Kaktus51";
    QTest::newRow("case-sensitive") << "Kaktus" << "%PR %Pw" << "%PR %Pw";
    QTest::newRow("plain") << "Kaktus" << "13:00" << "13:00";
    // Shows the order: %pr becomes "x%pw51", and then the %pw inside it becomes "W1", giving
    // "xW151". Replacing %pw first would leave "x%pw51".
    QTest::newRow("read first, then write") << "x%pw" << "%pr" << "xW151";
    // clang-format on
}

void tst_MissionLoader::rightAnswerPlaceholders()
{
    QFETCH(QString, readBase);
    QFETCH(QString, right);
    QFETCH(QString, expected);
    // The numbers come from the draws set in init(), hence 51 after the read base and 1 after W.
    const MissionState m = loadText(fixture({"[Main]", "EndMsg=1", "", "[Do]", "PasswordRead=" + readBase,
                                             "PasswordWrite=W", "", "[Msg_1]", "Right=" + right}))
                               .mission;
    QCOMPARE(m.Questions.at(0).Right, expected);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(tst_MissionLoader)
#include "tst_mission_loader.moc"

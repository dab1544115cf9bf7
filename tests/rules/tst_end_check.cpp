/*
 * Pins down how a finished mission is judged and paid. The builders in the unnamed namespace make
 * mission records, the data slots turn them into rows, and the slot of the same name without the
 * suffix runs once per row. File checks and single answers go through static calls, while the quiz
 * needs an EndCheck object that is fed one answer at a time and gives its verdict once no question
 * is left. The last tests cover the failure text and what a passed mission changes in the player's
 * state.
 */
#include "missions/end_check.h"
#include "shell/player_state.h"
#include "support/game_texts.h"

#include <QTest>

// Qt Test keeps row values as QVariant, so both records must be known to the metatype system
// before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(MissionFile)
Q_DECLARE_METATYPE(MissionState)

namespace {

// A report card that must be corrected, as the contract wants it.
MissionFile toEdit(const QString& content, const QString& wanted = QStringLiteral("Сидоров: 5\\nИванов: 3"))
{
    MissionFile f;
    f.Name = QStringLiteral("Vasiliy_Sidorov.data");
    f.Content = content;
    f.NeedToEdit = 1;
    f.NeedToEditTo = wanted;
    f.Edited = true;
    return f;
}

// With the defaults this is a file the contract leaves alone. Its content and NeedToEditTo differ
// on purpose: a check that compared the texts although no edit is asked for would fail the
// untouched rows.
MissionFile plain(qint32 needToEdit = 0, bool edited = false, qint32 needToDelete = 0, bool deleted = false)
{
    MissionFile f;
    f.Name = QStringLiteral("Delo_14.1562");
    f.Content = QStringLiteral("дело");
    f.NeedToEdit = needToEdit;
    f.NeedToEditTo = QStringLiteral("другое");
    f.Edited = edited;
    f.NeedToDelete = needToDelete;
    f.Deleted = deleted;
    return f;
}

MissionState missionWith(const QList<MissionFile>& files)
{
    MissionState m;
    m.CurMission = 104;
    m.Cost = 30;
    m.ServerFiles = files;
    // The count agrees with the list here; rows that need a mismatch overwrite it afterwards.
    m.FileCount = qint32(files.size());
    return m;
}

// Two questions, their right answers being the two passwords.
MissionState quiz(const QList<MissionFile>& files = {})
{
    MissionState m = missionWith(files);
    m.Questions = {{QStringLiteral("Пароль для чтения?"), QStringLiteral("Read42")},
                   {QStringLiteral("Пароль для записи?"), QStringLiteral("Запись7")}};
    // EndMsg is the number of questions to ask, so the value must follow the list above for both
    // to come up.
    m.EndMsg = 2;
    return m;
}

}  // namespace

class tst_EndCheck : public QObject {
    Q_OBJECT

private slots:
    void oneFile_data();
    void oneFile();
    void everyFileCounts_data();
    void everyFileCounts();
    void answers_data();
    void answers();
    void quiz_data();
    void quiz();
    void failureMessage();
    void pass_data();
    void pass();
};

void tst_EndCheck::oneFile_data()
{
    // clang-format off
    QTest::addColumn<MissionFile>("file");
    QTest::addColumn<bool>("passes");

    // In these texts \\n is a backslash followed by the letter n, two ordinary characters and not
    // a line break.
    QTest::newRow("edit exact") << toEdit(QStringLiteral("Сидоров: 5\\nИванов: 3")) << true;
    QTest::newRow("edit with spaces around") << toEdit(QStringLiteral("  Сидоров: 5\\nИванов: 3   ")) << true;
    QTest::newRow("wanted text with spaces around") << toEdit(QStringLiteral("Сидоров: 5\\nИванов: 3"), QStringLiteral(" Сидоров: 5\\nИванов: 3 ")) << true;
    QTest::newRow("edit in other letter case") << toEdit(QStringLiteral("сИДОРОВ: 5\\nиВАНОВ: 3")) << true;
    // The extra \\n is visible text, so trimming the ends does not remove it and the comparison
    // fails.
    QTest::newRow("edit with an extra empty line") << toEdit(QStringLiteral("Сидоров: 5\\nИванов: 3\\n")) << false;
    // This is a real tab. Spaces at the ends are forgiven but a tab is not, so a general
    // whitespace trim such as QString::trimmed() would break this row.
    QTest::newRow("edit with a tab at the end") << toEdit(QStringLiteral("Сидоров: 5\\nИванов: 3\t")) << false;
    QTest::newRow("edit with a space inside a line") << toEdit(QStringLiteral("Сидоров: 5 \\nИванов: 3")) << false;
    QTest::newRow("edit left undone") << toEdit(QStringLiteral("Сидоров: 2\\nИванов: 3")) << false;
    MissionFile untouched = toEdit(QStringLiteral("Nothing to do"), QStringLiteral("nothing TO do"));
    // The content decides, not the Edited flag: a file that already reads as wanted passes without
    // having been saved.
    untouched.Edited = false;
    QTest::newRow("content already as wanted without saving") << untouched << true;
    // Three spaces trim to nothing, which equals the null QString wanted here, since QString
    // compares null and empty as equal.
    MissionFile emptied = toEdit(QStringLiteral("   "), QString());
    QTest::newRow("edit to an empty text") << emptied << true;

    QTest::newRow("untouched plain file") << plain() << true;
    // Where no edit is asked for, saving alone fails the file, even though its content is still
    // the same.
    QTest::newRow("plain file saved unchanged") << plain(0, true) << false;
    QTest::newRow("NeedToEdit 2 is no edit: saved") << plain(2, true) << false;
    // This row tells 2 apart from 1: taken as an edit, "дело" would be compared with "другое" and
    // the file would fail.
    QTest::newRow("NeedToEdit 2 is no edit: untouched") << plain(2, false) << true;
    QTest::newRow("NeedToEdit -1 is no edit: saved") << plain(-1, true) << false;

    QTest::newRow("deleted as wanted") << plain(0, false, 1, true) << true;
    QTest::newRow("deletion missing") << plain(0, false, 1, false) << false;
    QTest::newRow("deleted though not wanted") << plain(0, false, 0, true) << false;
    // Only the value 1 asks for a deletion. With 2 the file is judged as with 0: deleting it
    // fails, keeping it passes.
    QTest::newRow("NeedToDelete 2 is no deletion: deleted") << plain(0, false, 2, true) << false;
    QTest::newRow("NeedToDelete 2 is no deletion: kept") << plain(0, false, 2, false) << true;
    MissionFile editedAndDeleted = toEdit(QStringLiteral("Сидоров: 5\\nИванов: 3"));
    // The right text does not make up for a deletion that was not asked for; both conditions must
    // hold.
    editedAndDeleted.Deleted = true;
    QTest::newRow("right edit but deleted") << editedAndDeleted << false;
    // clang-format on
}

void tst_EndCheck::oneFile()
{
    QFETCH(MissionFile, file);
    QFETCH(bool, passes);
    QCOMPARE(EndCheck::filesPass(missionWith({file})), passes);
}

void tst_EndCheck::everyFileCounts_data()
{
    QTest::addColumn<MissionState>("mission");
    QTest::addColumn<bool>("passes");

    const MissionFile good = plain(0, false, 1, true);
    const MissionFile bad = plain(0, false, 1, false);
    QTest::newRow("no files") << missionWith({}) << true;
    QTest::newRow("all right") << missionWith({good, good, plain()}) << true;
    QTest::newRow("first wrong") << missionWith({bad, good}) << false;
    QTest::newRow("last wrong") << missionWith({good, plain(), bad}) << false;
    // The wrong file stands at index 1 and the count is 1, so only index 0 is looked at and the
    // mission passes.
    MissionState beyondCount = missionWith({good, bad});
    beyondCount.FileCount = 1;
    QTest::newRow("file past the count is not checked") << beyondCount << true;
    MissionState noCount = missionWith({bad});
    noCount.FileCount = 0;
    QTest::newRow("file count 0") << noCount << true;
    // The count claims five records where there is one. The check must stop at the end of the list
    // instead of reading past it.
    MissionState countTooLarge = missionWith({good});
    countTooLarge.FileCount = 5;
    QTest::newRow("count past the records") << countTooLarge << true;
}

void tst_EndCheck::everyFileCounts()
{
    QFETCH(MissionState, mission);
    QFETCH(bool, passes);
    QCOMPARE(EndCheck::filesPass(mission), passes);
}

void tst_EndCheck::answers_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("isRight");
    QTest::newRow("exact") << "Read42" << "Read42" << true;
    QTest::newRow("Latin letter case") << "rEAD42" << "Read42" << true;
    // Case folding has to cover Cyrillic too, so an ASCII-only comparison is not enough.
    QTest::newRow("Cyrillic letter case") << "зАПИСЬ7" << "Запись7" << true;
    // Unlike file contents, answers are not trimmed: one space at either end makes them wrong.
    QTest::newRow("trailing space") << "Read42 " << "Read42" << false;
    QTest::newRow("leading space") << " Read42" << "Read42" << false;
    QTest::newRow("digits differ") << "Read43" << "Read42" << false;
    QTest::newRow("empty answer") << "" << "Read42" << false;
    QTest::newRow("both empty") << "" << "" << true;
    // clang-format on
}

void tst_EndCheck::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, right);
    QFETCH(bool, isRight);
    QCOMPARE(EndCheck::answerRight(answer, right), isRight);
}

void tst_EndCheck::quiz_data()
{
    // clang-format off
    QTest::addColumn<MissionState>("mission");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("passed");

    const QStringList both{QStringLiteral("Пароль для чтения?"), QStringLiteral("Пароль для записи?")};
    const QStringList right{QStringLiteral("read42"), QStringLiteral("ЗАПИСЬ7")};
    // The leading :: is needed because inside the class the plain name quiz means the test slot,
    // which hides the builder.
    QTest::newRow("right answers") << ::quiz() << right << both << true;
    // A wrong answer does not cut the quiz short, and a right one after it does not repair the
    // result.
    QTest::newRow("first answer wrong, second still asked") << ::quiz() << QStringList{QStringLiteral("?"), QStringLiteral("Запись7")} << both << false;
    QTest::newRow("second answer wrong") << ::quiz() << QStringList{QStringLiteral("Read42"), QString()} << both << false;
    // The saved plain file has already failed the mission, yet the questions still come and right
    // answers cannot rescue it.
    QTest::newRow("files wrong, every question still asked") << ::quiz({plain(0, true)}) << right << both << false;
    QTest::newRow("no quiz, files right") << missionWith({plain()}) << QStringList() << QStringList() << true;
    QTest::newRow("no quiz, files wrong") << missionWith({plain(0, true)}) << QStringList() << QStringList() << false;
    MissionState oneAsked = ::quiz();
    // With EndMsg 1 only the first of the two questions is put, so one right answer is enough to
    // pass.
    oneAsked.EndMsg = 1;
    QTest::newRow("only EndMsg questions asked") << oneAsked << right.first(1) << both.first(1) << true;
    MissionState negative = ::quiz();
    negative.EndMsg = -1;
    QTest::newRow("negative EndMsg asks nothing") << negative << QStringList() << QStringList() << true;
    MissionState tooMany = ::quiz();
    // Four questions are announced but two exist, so the quiz ends after the second.
    tooMany.EndMsg = 4;
    QTest::newRow("EndMsg past the questions") << tooMany << right << both << true;
    // clang-format on
}

void tst_EndCheck::quiz()
{
    QFETCH(MissionState, mission);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, passed);

    EndCheck check(mission);
    QStringList prompts;
    for (const QString& answer : answers) {
        QVERIFY(check.hasQuestion());
        // While a question is open the mission does not count as passed, even if the files and the
        // answers so far are right.
        QVERIFY(!check.passed());
        // The prompt must be read before answering, because answer() moves on to the next
        // question.
        prompts << check.question();
        check.answer(answer);
    }
    QVERIFY(!check.hasQuestion());
    QCOMPARE(prompts, asked);
    QCOMPARE(check.passed(), passed);

    // An answer given after the last question must be ignored: it may neither turn a pass into a
    // failure nor the reverse.
    check.answer(QStringLiteral("late"));
    QCOMPARE(check.passed(), passed);
}

void tst_EndCheck::failureMessage()
{
    QCOMPARE(EndCheck::failureMessage(), GameTexts::contractFailed);
}

void tst_EndCheck::pass_data()
{
    QTest::addColumn<QString>("money");
    QTest::addColumn<qint32>("cost");
    QTest::addColumn<QString>("moneyAfter");
    QTest::newRow("reward added") << "120$" << 30 << "150$";
    // Money is text with a sign and a trailing $: -20 + 300 gives 280$.
    QTest::newRow("debt reduced") << "-20$" << 300 << "280$";
    QTest::newRow("unreadable money left alone") << "много$" << 30 << "много$";
    QTest::newRow("empty money left alone") << "" << 30 << "";
    // 2147483600 + 300 would be 2147483900, above the 32-bit maximum, so the sum stops at
    // 2147483647 instead of wrapping to a debt.
    QTest::newRow("sum past the 32-bit range") << "2147483600$" << 300 << "2147483647$";
}

void tst_EndCheck::pass()
{
    QFETCH(QString, money);
    QFETCH(qint32, cost);
    QFETCH(QString, moneyAfter);

    PlayerState player;
    player.setMoney(money);
    // Starting from another number shows that applyPass writes the mission's own. This is checked
    // in the rows with unreadable money too, so the mission is recorded even when no reward can be
    // added.
    player.setLastMission(101);
    MissionState mission;
    mission.CurMission = 102;
    mission.Cost = cost;

    EndCheck::applyPass(player, mission);
    QCOMPARE(player.money(), moneyAfter);
    QCOMPARE(player.lastMission(), 102);
}

QTEST_APPLESS_MAIN(tst_EndCheck)
#include "tst_end_check.moc"

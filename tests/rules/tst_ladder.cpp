/*
 * Checks the player's level and mood ladders, the number read from a level text, and the refusal
 * of contracts to weak players. Each test runs once per row of its _data twin and fetches the
 * columns by the names given there. Where a PlayerState is needed it is new for the row, so
 * nothing carries over between rows. Texts off the scale are pinned too: an unknown level stays as
 * it was, while an unknown mood goes back to a fixed step.
 */
#include "economy/ladder.h"
#include "shell/player_state.h"
#include "support/game_texts.h"

#include <QTest>

#include <optional>

// Makes the optional usable as a column type in addColumn and QFETCH, which carry values by their
// metatype; the macro has to stand at global scope.
Q_DECLARE_METATYPE(std::optional<qint32>)

class tst_Ladder : public QObject {
    Q_OBJECT

private slots:
    void levelUp_data();
    void levelUp();
    void moodSteps_data();
    void moodSteps();
    void levelNumber_data();
    void levelNumber();
    void contractRefusal_data();
    void contractRefusal();
};

void tst_Ladder::levelUp_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("1 -> 2") << "Лузер - 1" << "Advanced User - 2";
    QTest::newRow("2 -> 3") << "Advanced User - 2" << "Advanced User - 3";
    QTest::newRow("3 -> 4") << "Advanced User - 3" << "Programmer - 4";
    QTest::newRow("4 -> 5") << "Programmer - 4" << "Programmer - 5";
    QTest::newRow("5 -> 6") << "Programmer - 5" << "SysAdmin - 6";
    QTest::newRow("6 -> 7") << "SysAdmin - 6" << "SysAdmin - 7";
    QTest::newRow("7 -> 8") << "SysAdmin - 7" << "HACKER - 8";
    QTest::newRow("top stays") << "HACKER - 8" << "HACKER - 8";
    // Levels match as exact strings: another case, a trailing blank or an empty text is no known
    // level, so nothing moves.
    QTest::newRow("other case stays") << "sysadmin - 7" << "sysadmin - 7";
    QTest::newRow("trailing blank stays") << "Лузер - 1 " << "Лузер - 1 ";
    QTest::newRow("empty stays") << "" << "";
    // clang-format on
}

void tst_Ladder::levelUp()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    PlayerState state;
    state.setLevel(before);
    Ladder::LevelUp(state);
    QCOMPARE(state.level(), after);
}

void tst_Ladder::moodSteps_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterUp");
    QTest::addColumn<QString>("afterDown");
    // The ends of the scale hold: up from the best mood and down from the worst leave it
    // unchanged.
    QTest::newRow("best") << "Ваще круто!" << "Ваще круто!" << "Классное";
    QTest::newRow("2") << "Классное" << "Ваще круто!" << "Отличное";
    QTest::newRow("3") << "Отличное" << "Классное" << "Хорошее";
    QTest::newRow("4") << "Хорошее" << "Отличное" << "Неплохое";
    QTest::newRow("5") << "Неплохое" << "Хорошее" << "Плохое";
    QTest::newRow("6") << "Плохое" << "Неплохое" << "Хуже некуда";
    QTest::newRow("worst") << "Хуже некуда" << "Плохое" << "Хуже некуда";
    // A mood off the scale lands on the fourth step whichever way it was moved, so both result
    // columns are the same.
    QTest::newRow("empty resets") << "" << "Хорошее" << "Хорошее";
    QTest::newRow("other case resets") << "плохое" << "Хорошее" << "Хорошее";
    QTest::newRow("off the scale resets") << "Грустное" << "Хорошее" << "Хорошее";
    // clang-format on
}

void tst_Ladder::moodSteps()
{
    QFETCH(QString, before);
    QFETCH(QString, afterUp);
    QFETCH(QString, afterDown);
    PlayerState state;
    state.setMood(before);
    Ladder::UpMe(state);
    QCOMPARE(state.mood(), afterUp);
    // UpMe has already changed the mood, so the start value goes back in; otherwise a middle row
    // would merely return to where it began.
    state.setMood(before);
    Ladder::DownMe(state);
    QCOMPARE(state.mood(), afterDown);
}

void tst_Ladder::levelNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("number");
    QTest::newRow("Programmer - 4") << "Programmer - 4" << std::optional<qint32>(4);
    QTest::newRow("HACKER - 8") << "HACKER - 8" << std::optional<qint32>(8);
    // The 1 is ignored, so "Level 12" gives 2 and not 12.
    QTest::newRow("only the last digit") << "Level 12" << std::optional<qint32>(2);
    // The last character is a blank, not a digit; the result is an empty optional rather than 0.
    QTest::newRow("trailing blank fails") << "Лузер - 1 " << std::optional<qint32>();
    QTest::newRow("letter fails") << "Лузер" << std::optional<qint32>();
    QTest::newRow("empty fails") << "" << std::optional<qint32>();
}

void tst_Ladder::levelNumber()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, number);
    QCOMPARE(Ladder::levelNumber(text), number);
}

void tst_Ladder::contractRefusal_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("refused");
    QTest::newRow("1") << "Лузер - 1" << true;
    QTest::newRow("3") << "Advanced User - 3" << true;
    // The limit lies between 3 and 4: level 3 is still refused, level 4 is accepted.
    QTest::newRow("4") << "Programmer - 4" << false;
    QTest::newRow("8") << "HACKER - 8" << false;
    QTest::newRow("only the last digit counts") << "Level 12" << true;
    QTest::newRow("no number") << "Лузер - 1 " << true;
    QTest::newRow("empty") << "" << true;
}

void tst_Ladder::contractRefusal()
{
    QFETCH(QString, level);
    QFETCH(bool, refused);
    PlayerState state;
    state.setLevel(level);
    const Ladder::ContractRefusal refusal = Ladder::contractRefusal(state);
    QCOMPARE(refusal.kind, refused ? Ladder::ContractRefusal::Kind::WeakLevel : Ladder::ContractRefusal::Kind::None);
    // An accepted player gets an empty message along with Kind::None.
    QCOMPARE(refusal.message, refused ? GameTexts::weakLevel : QString());
}

QTEST_APPLESS_MAIN(tst_Ladder)
#include "tst_ladder.moc"

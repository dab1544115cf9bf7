/*
 * Plays GuessGame::guess with scripted draws, so every hidden number and mood change is known
 * beforehand. The table test checks the answer, the mood and that the rest of the state is left
 * alone; the last test sweeps the first draw over its range and counts the wins of each tile.
 * Halves round to the even neighbour, which decides several of the rows.
 */
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "world/guess_game.h"

#include <QTest>

class tst_GuessGame : public QObject {
    Q_OBJECT

private slots:
    void guess_data();
    void guess();
    void tileTwoIsTwiceAsLikely();
};

void tst_GuessGame::guess_data()
{
    // clang-format off
    QTest::addColumn<int>("tile");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("mood");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("moodAfter");
    const QString hit = QStringLiteral("Вы угадали!");
    // Hidden number: r * 2 rounded, plus 1. Hit: r * 10 rounded, 1 keeps the mood.
    // Miss: r * 4 rounded, above 1 lowers it.
    QTest::newRow("hit lifts") << 2 << QList<double>{0.5, 0.5} << "Хорошее" << hit << "Отличное";
    QTest::newRow("hit with k 1 keeps") << 1 << QList<double>{0.1, 0.1} << "Хорошее" << hit << "Хорошее";
    // 0.15 * 10 is 1.5 and rounds to 2, so the mood rises.
    QTest::newRow("hit with k 2 lifts") << 1 << QList<double>{0.1, 0.15} << "Хорошее" << hit << "Отличное";
    // The second draw gives 0.5, which rounds to 0; only exactly 1 keeps the mood, so it still
    // rises.
    QTest::newRow("0.25 is 1") << 1 << QList<double>{0.25, 0.05} << "Хорошее" << hit << "Отличное";
    QTest::newRow("0.75 is 3") << 3 << QList<double>{0.75, 0.5} << "Хорошее" << hit << "Отличное";
    QTest::newRow("hit at the best mood") << 3 << QList<double>{0.9, 0.5} << "Ваще круто!" << hit << "Ваще круто!";
    QTest::newRow("miss names 3") << 1 << QList<double>{0.9, 0.6} << "Хорошее" << "Вы НЕ угадали. Правельно: 3." << "Неплохое";
    QTest::newRow("miss with k 1 keeps") << 2 << QList<double>{0.1, 0.3} << "Хорошее" << "Вы НЕ угадали. Правельно: 1." << "Хорошее";
    QTest::newRow("miss with 1.5 rounding to 2 lowers") << 2 << QList<double>{0.1, 0.375} << "Хорошее" << "Вы НЕ угадали. Правельно: 1." << "Неплохое";
    QTest::newRow("miss at the worst mood") << 3 << QList<double>{0.5, 0.9} << "Хуже некуда" << "Вы НЕ угадали. Правельно: 2." << "Хуже некуда";
    // clang-format on
}

void tst_GuessGame::guess()
{
    QFETCH(int, tile);
    QFETCH(QList<double>, draws);
    QFETCH(QString, mood);
    QFETCH(QString, result);
    QFETCH(QString, moodAfter);
    PlayerState state;
    state.setMood(mood);
    // The first draw picks the hidden number, the second decides about the mood.
    ScriptedRandom random(draws);
    QCOMPARE(GuessGame::guess(tile, state, random), result);
    QCOMPARE(state.mood(), moodAfter);
    QCOMPARE(random.draws(), 2);
    // Money, level and date must still be those of a fresh state.
    QCOMPARE(state.money(), QStringLiteral("100$"));
    QCOMPARE(state.level(), QStringLiteral("Лузер - 1"));
    QCOMPARE(state.dateTime(), QStringLiteral("09:30:30 1.07.07"));
}

void tst_GuessGame::tileTwoIsTwiceAsLikely()
{
    PlayerState state;
    QList<int> wins{0, 0, 0};
    for (int i = 0; i < 1000; ++i) {
        for (int tile = 1; tile <= 3; ++tile) {
            // Each tile gets a new source with the same draws, so exactly one of the three wins
            // for each i.
            ScriptedRandom one({i / 1000.0, 0.5});
            if (GuessGame::guess(tile, state, one) == QStringLiteral("Вы угадали!"))
                ++wins[tile - 1];
        }
    }
    // 0.25 and 0.75 fall to the even neighbours 0 and 2.
    QCOMPARE(wins, QList<int>({251, 499, 250}));
}

QTEST_APPLESS_MAIN(tst_GuessGame)
#include "tst_guess_game.moc"

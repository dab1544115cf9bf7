/*
 * Drives the number-guessing panel through real mouse events on its three tiles and reads back the
 * result line, the mood and the count of random draws. Each test opens its own game and shows the
 * panel with cmdPlus. Those that play then queue the random values before touching a tile, since a
 * round takes its hidden number and its mood change from that queue.
 */
#include "game_fixture.h"
#include "ui/window_controls.h"

#include "shell/panel.h"

#include <QLabel>
#include <QTest>

class tst_GuessPanel : public QObject {
    Q_OBJECT

private slots:
    void tilesAndEmptyResultAtStart();
    void outcomes_data();
    void outcomes();
    void resultLineShowsTheLastRound();
    void onlyAPressAndReleaseOnATilePlays_data();
    void onlyAPressAndReleaseOnATilePlays();

private:
    static QLabel* label(GameWindow* game, const QString& name)
    {
        return control<QLabel>(panelNamed(game, QStringLiteral("frmPlus")), name);
    }
    static void clickTile(GameWindow* game, int tile)
    {
        // The local variable hides the static helper of the same name, so the call has to be
        // qualified.
        QLabel* label = tst_GuessPanel::label(game, QStringLiteral("lblUgaday_%1").arg(tile));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }
};

void tst_GuessPanel::tilesAndEmptyResultAtStart()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdPlus"));
    QVERIFY(panelNamed(game, QStringLiteral("frmPlus"))->isVisible());
    QCOMPARE(label(game, QStringLiteral("Label1_15"))->text(), QStringLiteral("Угадай число:"));
    for (int tile = 1; tile <= 3; ++tile) {
        QLabel* lblUgaday = label(game, QStringLiteral("lblUgaday_%1").arg(tile));
        QVERIFY(lblUgaday->isVisible());
        QCOMPARE(lblUgaday->text(), QString::number(tile));
    }
    // Label1_18 is the result line; it stays empty until a round has been played.
    QVERIFY(label(game, QStringLiteral("Label1_18"))->text().isEmpty());
}

void tst_GuessPanel::outcomes_data()
{
    // clang-format off
    QTest::addColumn<int>("tile");
    // The rows fit a hidden number of 1 + round(2 * draw), halves going to the even side: 0.5
    // gives 2, 0.25 gives 1 + 0 and 0.75 gives 1 + 2.
    QTest::addColumn<QList<double>>("draws");  // the hidden number, then the mood draw
    QTest::addColumn<QString>("mood");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("moodAfter");
    const QString hit = QStringLiteral("Вы угадали!");
    const QString miss = QStringLiteral("Вы НЕ угадали. Правельно: %1.");
    QTest::newRow("hit on 2 lifts the mood") << 2 << QList<double>{0.5, 0.0} << "Хорошее" << hit << "Отличное";
    QTest::newRow("hit, mood draw 1 keeps the mood") << 1 << QList<double>{0.0, 0.1} << "Хорошее" << hit << "Хорошее";
    QTest::newRow("0.25 hides 1: a half goes to the even 0") << 1 << QList<double>{0.25, 0.0} << "Плохое" << hit << "Неплохое";
    // On a miss the mood draw is scaled by 4: 0.375 makes 1.5, which rounds to 2 and lowers the
    // mood, while the 0 and 1 of the next two rows leave it alone.
    QTest::newRow("0.75 hides 3: a half goes to the even 2") << 1 << QList<double>{0.75, 0.375} << "Хорошее" << miss.arg(3) << "Неплохое";
    QTest::newRow("miss, mood draw 1 keeps the mood") << 3 << QList<double>{0.5, 0.25} << "Хорошее" << miss.arg(2) << "Хорошее";
    QTest::newRow("miss, mood draw 0.5 rounds to 0") << 2 << QList<double>{0.0, 0.125} << "Хорошее" << miss.arg(1) << "Хорошее";
    // The last two rows hold the ends of the mood scale, where a hit cannot lift and a miss cannot
    // lower it further.
    QTest::newRow("best mood stays best") << 3 << QList<double>{0.9, 0.0} << "Ваще круто!" << hit << "Ваще круто!";
    QTest::newRow("worst mood stays worst") << 2 << QList<double>{0.0, 0.9} << "Хуже некуда" << miss.arg(1) << "Хуже некуда";
    // clang-format on
}

void tst_GuessPanel::outcomes()
{
    QFETCH(int, tile);
    QFETCH(QList<double>, draws);
    QFETCH(QString, mood);
    QFETCH(QString, result);
    QFETCH(QString, moodAfter);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdPlus"));
    fixture.state.setMood(mood);
    fixture.random.setValues(draws);
    // Taken before the click, because a round may change the mood but not money, level or date.
    const QString money = fixture.state.money();
    const QString level = fixture.state.level();
    const QString date = fixture.state.dateTime();
    clickTile(game, tile);
    QCOMPARE(label(game, QStringLiteral("Label1_18"))->text(), result);
    QCOMPARE(fixture.state.mood(), moodAfter);
    // lblPlus is looked up in the whole window, not in the panel: the mood shown there has to
    // follow the state.
    QCOMPARE(control<QLabel>(game, QStringLiteral("lblPlus"))->text(), moodAfter);
    QCOMPARE(fixture.random.draws(), 2);
    QCOMPARE(fixture.state.money(), money);
    QCOMPARE(fixture.state.level(), level);
    QCOMPARE(fixture.state.dateTime(), date);
}

void tst_GuessPanel::resultLineShowsTheLastRound()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdPlus"));
    // Two values per round: 0.5 hides 2, which the first click hits, then 0.0 hides 1, which the
    // click on 3 misses. The second text must replace the first.
    fixture.random.setValues({0.5, 0.0, 0.0, 0.0});
    clickTile(game, 2);
    QCOMPARE(label(game, QStringLiteral("Label1_18"))->text(), QStringLiteral("Вы угадали!"));
    clickTile(game, 3);
    QCOMPARE(label(game, QStringLiteral("Label1_18"))->text(), QStringLiteral("Вы НЕ угадали. Правельно: 1."));
    QCOMPARE(fixture.random.draws(), 4);
}

void tst_GuessPanel::onlyAPressAndReleaseOnATilePlays_data()
{
    // clang-format off
    addGestureRows();
    // clang-format on
}

void tst_GuessPanel::onlyAPressAndReleaseOnATilePlays()
{
    QFETCH(Gesture, how);
    QFETCH(bool, clicks);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdPlus"));
    // 0.5 hides 2, so a gesture on tile 2 that counts as a click must hit; one that doesn't leaves
    // the line empty and draws nothing.
    fixture.random.setValues({0.5, 0.0});
    gesture(label(game, QStringLiteral("lblUgaday_2")), how);
    QCOMPARE(label(game, QStringLiteral("Label1_18"))->text(), clicks ? QStringLiteral("Вы угадали!") : QString());
    QCOMPARE(fixture.random.draws(), clicks ? 2 : 0);
}

QTEST_MAIN(tst_GuessPanel)
#include "tst_guess_panel.moc"

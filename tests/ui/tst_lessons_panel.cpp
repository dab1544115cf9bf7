/*
 * Plays the training panel as a player would: a test opens a game from its own GameFixture, shows
 * the panel, sets job, level or money in fixture.state where the case needs it, presses a button,
 * then reads the result from that same state and from the open messages. press() comes back when
 * the wait is over, so the checks can follow it directly. What must happen during the wait is a
 * callback given to a MidwayTicks, which is put into fixture.context before the game opens. Three
 * tests also run shop purchases, because a hire and a purchase take the same course: check the
 * amount, wait, check it again, take it.
 */
#include "game_fixture.h"
#include "midway_ticks.h"
#include "ui/window_controls.h"

#include "controls/button.h"
#include "economy/owned_items.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "support/game_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The training panel driven through its buttons: hires, refusals, and the wait during
// which the game goes on and after which the fee is charged.
class tst_LessonsPanel : public QObject {
    Q_OBJECT

private slots:
    void buttonsTopToBottom();
    // Qt Test pairs a slot with its rows by name: hires_data() runs first, then hires() once per
    // row. Renaming one of the two without the other leaves the test with no rows to fetch from.
    void hires_data();
    void hires();
    void refusals_data();
    void refusals();
    void requiredAmountIsReadFromTheCaption();
    void gameGoesOnDuringTheWaitAndTheFeeComesOffAtTheEnd();
    void leavingDuringTheWaitChargesNothing();
    void aWaitWindowClosedEarlyStillEndsTheHire();
    void waitLeavesTheGameUsableFor246Ticks_data();
    void waitLeavesTheGameUsableFor246Ticks();
    void aSaveHoldsTheStateBeforeOrAfterTheWaitWhole_data();
    void aSaveHoldsTheStateBeforeOrAfterTheWaitWhole();
    void theAmountIsCheckedAgainWhenTaken_data();
    void theAmountIsCheckedAgainWhenTaken();

private:
    // The search starts at the training panel and not at the game window, since other panels have
    // buttons with names of the same ButtonN kind. The data-driven tests have a local QString
    // called button that hides this method, which is why they call it as this->button().
    static Button* button(GameWindow* game, const QString& name)
    {
        return control<Button>(panelNamed(game, QStringLiteral("frmLessons")), name);
    }
};

void tst_LessonsPanel::buttonsTopToBottom()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));
    QCOMPARE(panelNamed(game, QStringLiteral("frmLessons"))->heading()->text(), QStringLiteral("Обучение"));
    // The captions are more than labels: the amount after "треб." is the fee that a press checks
    // and takes, so a changed caption changes the price as well.
    const QList<QPair<QString, QString>> expected = {
        {"Button24", "Стать слесарем(3$), бесплатно"},
        {"Button13", "Стать компьютерщиком(15$), треб. 10$"},
        {"Button17", "Стать программистом (30$), треб. 50$"},
        {"Button22", "Стать сисадмином(70$), треб. 100$"},
        {"Button25", "Стать хакером по найму(~200$), треб. 300$"},
    };
    // Starts at -1 so that a first button at y = 0 still counts as lower than the one before.
    int above = -1;
    for (const auto& [name, caption] : expected) {
        Button* b = button(game, name);
        QVERIFY2(b, qPrintable(name));
        QCOMPARE(b->Caption(), caption);
        QVERIFY(b->isVisible());
        // Strictly greater, so two buttons at the same height fail too. y() is relative to the
        // parent widget, as is the rectangle that the containment check compares with.
        QVERIFY2(b->y() > above, qPrintable(name));
        QVERIFY(b->parentWidget()->rect().contains(b->geometry()));
        above = b->y();
    }
}

// The fee is the caption's "треб." amount, not the wage in brackets: 100 - 10 = 90, 50 - 50 = 0,
// 150 - 100 = 50 and 300 - 300 = 0. Two rows hold exactly the fee, which shows that an equal
// amount is enough. The levels 3, 5 and 7 go up by one with the hire.
void tst_LessonsPanel::hires_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("newJob");
    QTest::addColumn<QString>("newLevel");
    QTest::addColumn<QString>("newMood");
    QTest::addColumn<QString>("newMoney");
    QTest::addColumn<QString>("message");
    QTest::newRow("new game to computer specialist") << "Button13" << "3$ в день, слесарь" << "Лузер - 1" << "100$" << "15$ в день, компьют." << "Advanced User - 2" << "Неплохое" << "90$" << "Вы стали компьютерщиком!";
    QTest::newRow("programmer at level 3") << "Button17" << "15$ в день, компьют." << "Advanced User - 3" << "50$" << "30$ в день, програм." << "Programmer - 4" << "Хорошее" << "0$" << "Вы стали программистом!";
    QTest::newRow("system administrator at level 5") << "Button22" << "30$ в день, програм." << "Programmer - 5" << "150$" << "70$ в день, програм." << "SysAdmin - 6" << "Отличное" << "50$" << "Вы стали сисадмином!";
    QTest::newRow("hacker for hire at level 7") << "Button25" << "70$ в день, програм." << "SysAdmin - 7" << "300$" << "~200$ в день, хакер" << "HACKER - 8" << "Отличное" << "0$" << "Вы стали хакером по найму!";
    // clang-format on
}

void tst_LessonsPanel::hires()
{
    QFETCH(QString, button);
    QFETCH(QString, job);
    QFETCH(QString, level);
    QFETCH(QString, money);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));
    // The state is set after the panel is open, so the press has to judge by the values of that
    // moment and not by any taken when the panel was shown.
    fixture.state.setJob(job);
    fixture.state.setLevel(level);
    fixture.state.setMoney(money);
    // Taken just before the press, so that reads made while the game and the panel opened do not
    // help to reach the minimum of 2 × 246 = 492.
    const quint32 readsBefore = fixture.ticks.reads();

    this->button(game, button)->press();

    // QTEST compares with the current row's column of the given name, so the string here must
    // match the one in hires_data().
    QTEST(fixture.state.job(), "newJob");
    QTEST(fixture.state.level(), "newLevel");
    QTEST(fixture.state.mood(), "newMood");
    QTEST(fixture.state.money(), "newMoney");
    QFETCH(QString, message);
    // Comparing the whole list also rules out a second message next to the expected one.
    QCOMPARE(openMessages(), QStringList{message});
    // The wait was played in full and is gone; the panel takes clicks again.
    QVERIFY(fixture.ticks.reads() - readsBefore >= 2 * 246);
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
    QVERIFY(panelNamed(game, QStringLiteral("frmLessons"))->isEnabled());
}

// Where several conditions fail, the row settles which message wins: with 5$ at level 1, both too
// little for the hacker's job, the money is named. The other rows leave a single obstacle.
// "programmer too weak" has the right job and 100$ against a fee of 50$, so level 2 alone stands
// in the way, one below the level 3 that hires_data() accepts.
void tst_LessonsPanel::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("message");
    const QString locksmith = QStringLiteral("3$ в день, слесарь");
    const QString computer = QStringLiteral("15$ в день, компьют.");
    const QString programmer = QStringLiteral("30$ в день, програм.");
    const QString hacker = QStringLiteral("~200$ в день, хакер");
    QTest::newRow("programmer too weak") << "Button17" << computer << "Advanced User - 2" << "100$" << "Слишком слабый уровень!";
    // One dollar below the fee, the other side of the limit from the hires that are paid with the
    // exact amount.
    QTest::newRow("money before everything") << "Button22" << programmer << "Programmer - 5" << "99$" << "Нехватает денег, у вас 99$, а надо 100$!";
    QTest::newRow("money before the level") << "Button25" << locksmith << "Лузер - 1" << "5$" << "Нехватает денег, у вас 5$, а надо 300$!";
    QTest::newRow("hacker skipping the ladder") << "Button25" << locksmith << "SysAdmin - 7" << "500$" << "Сначала станьте сисадмином!";
    // 50$ and level 3 are just what the programmer's job asks for, so only the missing step as
    // computer specialist can cause the refusal.
    QTest::newRow("programmer skipping the ladder") << "Button17" << locksmith << "Advanced User - 3" << "50$" << "Сначала станьте компьютерщиком!";
    QTest::newRow("hacker back to computer") << "Button13" << hacker << "HACKER - 8" << "1000$" << "У Вас нет необходимости заново здесь работать!";
    QTest::newRow("hacker back to system administrator") << "Button22" << hacker << "HACKER - 8" << "1000$" << "У Вас нет необходимости заново здесь работать!";
    QTest::newRow("hacker again") << "Button25" << hacker << "HACKER - 8" << "1000$" << "Вы и так здесь работаете!";
    QTest::newRow("computer again") << "Button13" << computer << "Advanced User - 2" << "10$" << "Вы и так здесь работаете!";
    // No money is needed to get past the amount check here, since this caption says "бесплатно":
    // with 0$ the answer is still about the job.
    QTest::newRow("locksmith button, locksmith") << "Button24" << locksmith << "Лузер - 1" << "0$" << "Вы и так здесь работаете!";
    // The wording differs from that of the other buttons ("там" for "здесь", a small "вас"), and
    // the texts are compared exactly, so the two must not be merged into one constant.
    QTest::newRow("locksmith button, programmer") << "Button24" << programmer << "Programmer - 4" << "0$" << "У вас нет необходимости заново там работать!";
    // clang-format on
}

void tst_LessonsPanel::refusals()
{
    QFETCH(QString, button);
    QFETCH(QString, job);
    QFETCH(QString, level);
    QFETCH(QString, money);
    QFETCH(QString, message);
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));
    fixture.state.setJob(job);
    fixture.state.setLevel(level);
    fixture.state.setMoney(money);
    // The rows carry no mood, so it is remembered here to show that a refusal leaves it alone.
    const QString mood = fixture.state.mood();
    const quint32 readsBefore = fixture.ticks.reads();

    this->button(game, button)->press();

    QCOMPARE(openMessages(), QStringList{message});
    QCOMPARE(fixture.state.job(), job);
    QCOMPARE(fixture.state.level(), level);
    QCOMPARE(fixture.state.money(), money);
    QCOMPARE(fixture.state.mood(), mood);
    // No wait is played for a refusal.
    QCOMPARE(fixture.ticks.reads(), readsBefore);
}

// The pocket holds 40$, between the usual fee of 10$ and the 50$ written into the caption. A fee
// fixed in the code, or the 15$ wage read by mistake, would let the hire through; only the number
// after "треб." leads to a refusal.
void tst_LessonsPanel::requiredAmountIsReadFromTheCaption()
{
    GameFixture fixture;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));
    fixture.state.setMoney(QStringLiteral("40$"));
    Button* computer = button(game, QStringLiteral("Button13"));
    computer->setCaption(QStringLiteral("Стать компьютерщиком(15$), треб. 50$"));
    computer->press();
    QCOMPARE(openMessages(), QStringList{QStringLiteral("Нехватает денег, у вас 40$, а надо 50$!")});
    QCOMPARE(fixture.state.job(), QStringLiteral("3$ в день, слесарь"));
}

void tst_LessonsPanel::gameGoesOnDuringTheWaitAndTheFeeComesOffAtTheEnd()
{
    GameFixture fixture;
    // Declared before the callback, which captures it by reference, and filled in once the game is
    // open. The callback may therefore use it only from then on, which holds because it acts
    // during the wait.
    GameWindow* game = nullptr;
    // A failing QCOMPARE or QVERIFY inside the callback returns from the callback alone, and a
    // callback that is not run fails nothing. This flag, checked after the press, catches the
    // second case.
    bool ranMidway = false;
    MidwayTicks ticks(100, [&] {
        ranMidway = true;
        QCOMPARE(windowsNamed(QStringLiteral("frmProgress")).size(), 1);
        QVERIFY(!panelNamed(game, QStringLiteral("frmLessons"))->isEnabled());
        // A click on the disabled panel does nothing...
        button(game, QStringLiteral("Button24"))->press();
        QVERIFY(openMessages().isEmpty());
        // ...while the rest of the game goes on: money comes in, and the clock ends the
        // day, paying the new job's wage.
        fixture.state.setMoney(QStringLiteral("500$"));
        // One second before midnight, so that the single tick below is enough to turn the day to
        // 02.07.07 and pay the wage.
        fixture.state.setDateTime(QStringLiteral("23:59:59 1.07.07"));
        game->timTimeTick();
    });
    fixture.context.ticks = &ticks;
    game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));

    button(game, QStringLiteral("Button13"))->press();

    QVERIFY(ranMidway);
    // The date proves that the day ended during the wait. The sum below then shows two things: the
    // new job is already held while the wait runs, as the locksmith's 3 would give 500 + 3 - 10 =
    // 493, and the fee comes off the pocket as it is at the end, as a sum worked out from the 100$
    // at the start would give 90.
    QCOMPARE(fixture.state.dateShown(), QStringLiteral("02.07.07"));
    // 500 + the computer specialist's 15, less the fee of 10.
    QCOMPARE(fixture.state.money(), QStringLiteral("505$"));
    QCOMPARE(openMessages(), QStringList{GameTexts::becameComputerist});
    QVERIFY(panelNamed(game, QStringLiteral("frmLessons"))->isEnabled());
}

// The player leaves while the button's press() is still under way, so the hire has to notice on
// its return from the wait that its game is gone, and then take no fee, raise no level and show no
// message.
void tst_LessonsPanel::leavingDuringTheWaitChargesNothing()
{
    GameFixture fixture;
    GameWindow* game = nullptr;
    MidwayTicks ticks(100, [&] { control<Button>(game, QStringLiteral("cmdExit"))->press(); });
    fixture.context.ticks = &ticks;
    game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));

    button(game, QStringLiteral("Button13"))->press();
    // Widgets handed to deleteLater() live on until their deferred delete is processed, and no
    // event loop runs between the press and the checks. Without this call a window already given
    // up could still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(windowsNamed(QStringLiteral("frmStart")).size(), 1);
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    QVERIFY(windowsNamed(QStringLiteral("frmMsg")).isEmpty());
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
    QCOMPARE(fixture.state.money(), QStringLiteral("100$"));
    QCOMPARE(fixture.state.level(), QStringLiteral("Лузер - 1"));
}

// Closing the wait window shortens the wait but does not cancel the hire. The outcome equals the
// first row of hires_data(): the fee of 10 comes off the 100$ and level, mood and message change
// as after a full wait.
void tst_LessonsPanel::aWaitWindowClosedEarlyStillEndsTheHire()
{
    GameFixture fixture;
    MidwayTicks ticks(100, [] {
        for (QWidget* wait : windowsNamed(QStringLiteral("frmProgress")))
            wait->close();
    });
    fixture.context.ticks = &ticks;
    GameWindow* game = showPanel(fixture.openGame(), QStringLiteral("cmdLesson"));

    button(game, QStringLiteral("Button13"))->press();

    QCOMPARE(fixture.state.job(), QStringLiteral("15$ в день, компьют."));
    QCOMPARE(fixture.state.money(), QStringLiteral("90$"));
    QCOMPARE(fixture.state.level(), QStringLiteral("Advanced User - 2"));
    QCOMPARE(fixture.state.mood(), QStringLiteral("Неплохое"));
    QCOMPARE(openMessages(), QStringList{GameTexts::becameComputerist});
    QVERIFY(panelNamed(game, QStringLiteral("frmLessons"))->isEnabled());
}

void tst_LessonsPanel::waitLeavesTheGameUsableFor246Ticks_data()
{
    // clang-format off
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("money");
    // 100, less 30 put in the bank during the wait, less the fee or price at its end.
    QTest::newRow("training") << "cmdLesson" << "frmLessons" << "Button13" << "60$";
    // Button1 in the shop is the modem, whose price is 40: 100 - 30 - 40 = 30. For the training it
    // is 100 - 30 - 10 = 60.
    QTest::newRow("shop") << "cmdSoft" << "frmMagazin" << "Button1" << "30$";
    // clang-format on
}

// The training and the shop play the same wait: not modal, owned by the game window,
// the bar in 246 steps of one tick each, and meanwhile another panel's buttons work.
void tst_LessonsPanel::waitLeavesTheGameUsableFor246Ticks()
{
    QFETCH(QString, navigation);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(QString, money);
    GameFixture fixture;
    GameWindow* game = nullptr;
    bool ranMidway = false;
    // modal and ownedByTheGame start with the values that fail the test, so a callback that never
    // ran cannot pass for a good result.
    bool modal = true;
    bool ownedByTheGame = false;
    QString bank;
    MidwayTicks ticks(
        100,
        [&] {
            ranMidway = true;
            modal = QApplication::activeModalWidget() != nullptr;
            // The findings are only stored here and are checked after the press, where a failed
            // check ends the whole test.
            const auto waits = windowsNamed(QStringLiteral("frmProgress"));
            ownedByTheGame = waits.size() == 1 && waits.first()->parentWidget() == game;
            control<Button>(game, QStringLiteral("cmdBank"))->press();
            Panel* bankPanel = panelNamed(game, QStringLiteral("frmBank"));
            control<QLineEdit>(bankPanel, QStringLiteral("txtBank"))->setText(QStringLiteral("30"));
            control<Button>(bankPanel, QStringLiteral("cmdAddBank"))->press();
            // Read at once, while the wait is still on, to show that the deposit takes effect then
            // and is not held back until the end.
            bank = fixture.state.bank();
        },
        4);
    QList<int> widths;
    ticks.watch = [&widths] { noteBarWidth(widths, windowsNamed<ProgressWindow>(QStringLiteral("frmProgress"))); };
    fixture.context.ticks = &ticks;
    game = fixture.openGame();
    control<Button>(game, navigation)->press();
    // Counted from after the navigation, so that lasted covers the press and its wait and nothing
    // of the opening.
    const quint32 before = ticks.count();

    control<Button>(panelNamed(game, panel), button)->press();

    const quint32 lasted = ticks.count() - before;
    QVERIFY(ranMidway);
    QVERIFY(!modal);
    QVERIFY(ownedByTheGame);
    QCOMPARE(bank, QStringLiteral("30"));
    QCOMPARE(fixture.state.money(), money);
    // Whatever was noted before the bar first had the width 1 is cut off; from there on the whole
    // sequence has to match.
    QCOMPARE(widths.mid(widths.indexOf(1)), barWidths(10));
    // A bar that starts at 1 and grows by 10 has the width 1 + 245 × 10 = 2451 at its 246th step.
    QCOMPARE(widths.last(), 2451);
    // One tick of leeway is allowed above the 246 steps, and none below.
    QVERIFY2(lasted >= 246 && lasted <= 247, qPrintable(QString::number(lasted)));
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
    QVERIFY(panelNamed(game, panel)->isEnabled());
}

// The rows come in pairs that differ in the moment of saving. Saved during the wait, job, level,
// mood, money and modem are those of the new game; saved after it, they all show the result, 100 -
// 10 = 90 for the training and 100 - 40 = 60 for the modem.
void tst_LessonsPanel::aSaveHoldsTheStateBeforeOrAfterTheWaitWhole_data()
{
    // clang-format off
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("savedDuringTheWait");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("mood");
    QTest::addColumn<QString>("money");
    QTest::addColumn<bool>("modemOwned");
    const QString locksmith = QStringLiteral("3$ в день, слесарь");
    QTest::newRow("training, saved during the wait") << "cmdLesson" << "frmLessons" << "Button13" << true << locksmith << "Лузер - 1" << "Хорошее" << "100$" << false;
    QTest::newRow("training, saved after it") << "cmdLesson" << "frmLessons" << "Button13" << false << "15$ в день, компьют." << "Advanced User - 2" << "Неплохое" << "90$" << false;
    QTest::newRow("modem, saved during the wait") << "cmdSoft" << "frmMagazin" << "Button1" << true << locksmith << "Лузер - 1" << "Хорошее" << "100$" << false;
    QTest::newRow("modem, saved after it") << "cmdSoft" << "frmMagazin" << "Button1" << false << locksmith << "Лузер - 1" << "Хорошее" << "60$" << true;
    // clang-format on
}

// "Сохранить игру" works during a training or shop wait; what it keeps is the state
// before the hire or purchase, whatever of it is already shown, never half of it.
void tst_LessonsPanel::aSaveHoldsTheStateBeforeOrAfterTheWaitWhole()
{
    QFETCH(QString, navigation);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(bool, savedDuringTheWait);
    GameFixture fixture;
    GameWindow* game = nullptr;
    // cmdSave stands on the main menu panel, so that panel is opened first. This also takes the
    // player away from the training or shop panel in the middle of its wait.
    const auto save = [&] {
        control<Button>(game, QStringLiteral("cmdMainMenu"))->press();
        control<Button>(game, QStringLiteral("cmdSave"))->press();
    };
    MidwayTicks ticks(100, [&] {
        if (savedDuringTheWait)
            save();
    });
    fixture.context.ticks = &ticks;
    game = fixture.openGame();
    control<Button>(game, navigation)->press();
    control<Button>(panelNamed(game, panel), button)->press();
    if (!savedDuringTheWait)
        save();
    // contains() and not an exact list, because the hire or purchase leaves its own message open
    // beside this one.
    QVERIFY(openMessages().contains(GameTexts::saved));
    // The game is left and its windows are deleted so that the next openGame() has to load the
    // save. In the rows saved during the wait, the hire or purchase has gone on to its end by now,
    // so the 100$ expected below can come only from the save.
    game->leaveGame();
    deleteAllWindows();

    game = fixture.openGame();
    QTEST(fixture.state.job(), "job");
    QTEST(fixture.state.level(), "level");
    QTEST(fixture.state.mood(), "mood");
    QTEST(fixture.state.money(), "money");
    QTEST(fixture.state.compOwned(CompItem::Modem), "modemOwned");
    // A hire the save did not keep can be made again.
    fixture.context.ticks = &fixture.ticks;
    // The fixture's own ticks are back in place, so this second wait plays without the saving
    // callback.
    control<Button>(game, QStringLiteral("cmdLesson"))->press();
    this->button(game, QStringLiteral("Button13"))->press();
    // Holds for all four rows. Where the save kept the hire, the press is refused because the job
    // is already held, and the job stays as it is; in the others at least 60$ is there for the fee
    // of 10$.
    QCOMPARE(fixture.state.job(), QStringLiteral("15$ в день, компьют."));
}

// The deposit leaves either less than the amount or exactly enough. 100 - 90 = 10 still pays the
// training, and 100 - 60 = 40 the modem, while 2000 - 1 = 1999 misses the memory's price of 2000
// by one. afterPayday adds 3 for the locksmith or 15 for the computer specialist, so 1999 becomes
// 2002. An ownedComp of 0 means that nothing was bought, as positions start at 1.
void tst_LessonsPanel::theAmountIsCheckedAgainWhenTaken_data()
{
    // clang-format off
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("mood");
    QTest::addColumn<int>("ownedComp");
    QTest::addColumn<QString>("afterPayday");
    const QString locksmith = QStringLiteral("3$ в день, слесарь");
    const QString computer = QStringLiteral("15$ в день, компьют.");
    QTest::newRow("training, the pocket put in the bank") << "cmdLesson" << "frmLessons" << "Button13" << "100$" << "100" << "Нехватает денег, у вас 0$, а надо 10$!" << "0$" << locksmith << "Лузер - 1" << "Хорошее" << 0 << "3$";
    QTest::newRow("training, the fee still there") << "cmdLesson" << "frmLessons" << "Button13" << "100$" << "90" << "Вы стали компьютерщиком!" << "0$" << computer << "Advanced User - 2" << "Неплохое" << 0 << "15$";
    QTest::newRow("memory, the pocket put in the bank") << "cmdSoft" << "frmMagazin" << "Button9" << "2000$" << "2000" << "Нехватает денег!" << "0$" << locksmith << "Лузер - 1" << "Хорошее" << 0 << "3$";
    QTest::newRow("memory, one dollar short") << "cmdSoft" << "frmMagazin" << "Button9" << "2000$" << "1" << "Нехватает денег!" << "1999$" << locksmith << "Лузер - 1" << "Хорошее" << 0 << "2002$";
    QTest::newRow("modem, the price still there") << "cmdSoft" << "frmMagazin" << "Button1" << "100$" << "60" << "Modem успешно установлен и настроен." << "0$" << locksmith << "Лузер - 1" << "Хорошее" << 2 << "3$";
    // clang-format on
}

// The pocket may shrink during the wait (a deposit, a virus). Where it no longer covers
// the fee or price, the same refusal as before the wait is shown and nothing changes:
// the pocket never goes below zero.
void tst_LessonsPanel::theAmountIsCheckedAgainWhenTaken()
{
    QFETCH(QString, navigation);
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(QString, money);
    QFETCH(QString, deposit);
    QFETCH(QString, message);
    QFETCH(int, ownedComp);
    GameFixture fixture;
    GameWindow* game = nullptr;
    MidwayTicks ticks(100, [&] {
        control<Button>(game, QStringLiteral("cmdBank"))->press();
        Panel* bankPanel = panelNamed(game, QStringLiteral("frmBank"));
        control<QLineEdit>(bankPanel, QStringLiteral("txtBank"))->setText(deposit);
        control<Button>(bankPanel, QStringLiteral("cmdAddBank"))->press();
    });
    fixture.context.ticks = &ticks;
    game = fixture.openGame();
    // Set once the game is open, as a new game starts with 100$, too little for the memory rows to
    // get past the first check and reach the wait.
    fixture.state.setMoney(money);
    control<Button>(game, navigation)->press();

    control<Button>(panelNamed(game, panel), button)->press();

    // Exactly one message: a refusal must not come together with a success text, and the deposit
    // made during the wait adds none.
    QCOMPARE(openMessages(), QStringList{message});
    QTEST(fixture.state.money(), "moneyAfter");
    QTEST(fixture.state.job(), "job");
    QTEST(fixture.state.level(), "level");
    QTEST(fixture.state.mood(), "mood");
    // Goes through all nine positions, so a purchase that marked the wrong item, or a second one,
    // fails as well as a missing one.
    for (int position = 1; position <= 9; ++position)
        QCOMPARE(fixture.state.compOwned(position), position == ownedComp);
    // The deposit stays whole in the bank: an amount the pocket cannot cover is not taken from the
    // account instead.
    QCOMPARE(fixture.state.bank(), deposit);
    QVERIFY(panelNamed(game, panel)->isEnabled());
    // The next payday adds the wage of the job held to what is left.
    fixture.state.setDateTime(QStringLiteral("23:59:59 1.07.07"));
    // The timer's slot is called directly, so the payday comes at once and does not depend on real
    // time passing.
    game->timTimeTick();
    QTEST(fixture.state.money(), "afterPayday");
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in the
// same translation unit.
QTEST_MAIN(tst_LessonsPanel)
#include "tst_lessons_panel.moc"

/*
 * Clicks the pause button of a freshly opened game and checks what a pause holds back and what a
 * second click gives back: the navigation buttons, a control placed level with them, and a timer.
 * Each test opens its own game through GameFixture and judges by the buttons' Runing flag, the
 * panel on show and the hover border. HoverPoll is one instance for the whole program, so a probe
 * set by one test stays until cleanup replaces it.
 */
#include "game_fixture.h"
#include "ui/window_controls.h"

#include "controls/button.h"
#include "controls/hover_poll.h"
#include "shell/panel.h"

#include <QTest>

namespace {

// Read both ways: a button named here must be disarmed by a pause, and a button not named here
// must stay armed.
const QStringList kNavigation = {"cmdBank", "cmdSoft", "cmdDesktop", "cmdLesson", "cmdPlus", "cmdHack", "cmdMainMenu"};

StyledButton* styled(QWidget* window, const QString& name)
{
    return control<StyledButton>(window, name);
}

// Gives the first visible panel in findChildren order, or an empty string when none is visible. A
// panel counts as visible only while its window is shown too.
QString shownPanel(GameWindow* game)
{
    const auto panels = game->findChildren<Panel*>();
    for (Panel* panel : panels) {
        if (panel->isVisible())
            return panel->objectName();
    }
    return {};
}

}  // namespace

class tst_Pause : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void pauseDisarmsOnlyTheNavigationRow();
    void twoClicksLeaveTheGameRunning();
    void pausedNavigationDoesNothing_data();
    void pausedNavigationDoesNothing();
    void rowIsFoundByPlaceOnEveryClick_data();
    void rowIsFoundByPlaceOnEveryClick();
    void pauseSwitchesOnlyTimersNamedTimS();
};

// QTest runs this after every test and data row, failed ones included. Without it the probe would
// go on answering with the button of a finished test.
void tst_Pause::cleanup()
{
    HoverPoll::instance().setProbe([] { return QApplication::widgetAt(QCursor::pos()); });
}

void tst_Pause::pauseDisarmsOnlyTheNavigationRow()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    click(styled(game, QStringLiteral("cmdPause")));
    QCOMPARE(styled(game, QStringLiteral("cmdPause"))->Caption(), QStringLiteral("Снять с паузы"));
    // Every button of every panel (main menu, shop, bank, desktop...) keeps working.
    const auto buttons = game->findChildren<StyledButton*>();
    // Makes sure the loop meets buttons outside the row as well, or nothing would show that those
    // stay armed.
    QVERIFY(buttons.size() > kNavigation.size());
    for (StyledButton* button : buttons)
        QCOMPARE(button->Runing(), !kNavigation.contains(button->objectName()));
    QCOMPARE(shownPanel(game), QStringLiteral("frmMainMenu"));
}

void tst_Pause::twoClicksLeaveTheGameRunning()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    StyledButton* pause = styled(game, QStringLiteral("cmdPause"));
    click(pause);
    click(pause);
    QCOMPARE(pause->Caption(), QStringLiteral("Пауза"));
    for (const QString& name : kNavigation)
        QVERIFY2(styled(game, name)->Runing(), qPrintable(name));
    // The flags alone do not prove that navigation works, so one real change of panel is checked
    // too.
    click(styled(game, QStringLiteral("cmdBank")));
    QCOMPARE(shownPanel(game), QStringLiteral("frmBank"));
}

void tst_Pause::pausedNavigationDoesNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    for (const QString& name : kNavigation)
        QTest::newRow(qPrintable(name)) << name;
    // clang-format on
}

void tst_Pause::pausedNavigationDoesNothing()
{
    QFETCH(QString, button);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setLevel(QStringLiteral("Programmer - 4"));
    click(styled(game, QStringLiteral("cmdPause")));
    StyledButton* navigation = styled(game, button);
    // The probe tells the poll which widget lies under the mouse, so no real cursor has to be
    // moved.
    HoverPoll::instance().setProbe([navigation] { return navigation; });
    HoverPoll::instance().poll();
    QVERIFY(!navigation->borderShown());
    click(navigation);
    QCOMPARE(shownPanel(game), QStringLiteral("frmMainMenu"));
    QVERIFY(windowsNamed(QStringLiteral("frmMsg")).isEmpty());

    // Resumed, the same button hovers and navigates again.
    click(styled(game, QStringLiteral("cmdPause")));
    HoverPoll::instance().poll();
    QVERIFY(navigation->borderShown());
}

void tst_Pause::rowIsFoundByPlaceOnEveryClick_data()
{
    // clang-format off
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("inRow");
    // Shape1 runs from 10 down 97 pixels: its bottom edge is at 107.
    QTest::newRow("inside the status frame") << 60 << true;
    // The frame covers rows 10 to 106, as 10 + 97 = 107 is the first row below it. Tops of 106 and
    // 107 are the two sides of that limit.
    QTest::newRow("last pixel row of the frame") << 106 << true;
    QTest::newRow("on the frame's bottom edge") << 107 << false;
    QTest::newRow("below the frame") << 200 << false;
    // clang-format on
}

void tst_Pause::rowIsFoundByPlaceOnEveryClick()
{
    QFETCH(int, top);
    QFETCH(bool, inRow);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    // Made after the window, as any later control would be.
    auto* extra = new Button(game);
    // At 20 pixels high, a button with its top at 106 hangs well below the frame and still counts
    // as inside: the top decides.
    extra->setGeometry(20, top, 80, 20);
    extra->setRuning(true);
    StyledButton* pause = styled(game, QStringLiteral("cmdPause"));
    click(pause);
    QCOMPARE(extra->Runing(), !inRow);
    // Disarmed by hand so that the second click has something to show: a button in the row is
    // armed again, one outside it is left as it is.
    extra->setRuning(false);
    click(pause);
    QCOMPARE(extra->Runing(), inRow);
}

void tst_Pause::pauseSwitchesOnlyTimersNamedTimS()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    auto* timS = new QTimer(game);
    timS->setObjectName(QStringLiteral("timSlow"));
    // At 100 seconds neither timer fires during the test; only whether it is active matters.
    timS->start(100000);
    // Named like the game window's own clock: it keeps running.
    auto* clock = new QTimer(game);
    clock->setObjectName(QStringLiteral("timTime"));
    clock->start(100000);
    StyledButton* pause = styled(game, QStringLiteral("cmdPause"));
    click(pause);
    QVERIFY(!timS->isActive());
    QVERIFY(clock->isActive());
    click(pause);
    QVERIFY(timS->isActive());
    QVERIFY(clock->isActive());
}

QTEST_MAIN(tst_Pause)
#include "tst_pause.moc"

/*
 * Checks the two ways into a hacking contract in a full game window: the panel's own button, which
 * opens the console as a modal window unless disabled, and the main window's cmdHack, which loads
 * a contract when its panel is hidden. The console tests watch for windows through a ModalPlayer;
 * the reload test marks the mission state and looks whether the marks survive a second press.
 */
#include "controls/button.h"
#include "missions/hack_panel.h"
#include "shell/dialog_tag.h"
#include "ui/game_fixture.h"
#include "ui/modal_player.h"
#include "ui/window_controls.h"

#include <QPlainTextEdit>
#include <QTest>

class tst_HackPanel : public QObject {
    Q_OBJECT

private slots:
    void contractButtonOpensTheConsole();
    void disabledButtonOpensNothing();
    void hackButtonReloadsOnlyAHiddenPanel_data();
    void hackButtonReloadsOnlyAHiddenPanel();

private:
    static HackPanel* panelOf(GameFixture& game)
    {
        // Yields null when the panel found is not a HackPanel.
        return qobject_cast<HackPanel*>(panelNamed(game.window, QStringLiteral("frmHack")));
    }
};

void tst_HackPanel::contractButtonOpensTheConsole()
{
    GameFixture game(GameFixture::WithWindow);
    game.context.mission->Title = QStringLiteral("Узнать пароль");
    HackPanel* panel = panelOf(game);
    panel->showContract(QStringLiteral("УЗНАТЬ ПАРОЛЬ\r\n\r\nПодключитесь."));
    // The text edit hands line ends back as a single \n, so the \r\n of the contract is not
    // expected here.
    QCOMPARE(control<QPlainTextEdit>(panel, QStringLiteral("txtHackContract"))->toPlainText(),
             QStringLiteral("УЗНАТЬ ПАРОЛЬ\n\nПодключитесь."));

    QString caption;
    QWidget* owner = nullptr;
    ModalPlayer player;
    // Registered before the click that opens the console. Caption and parent are read inside the
    // handler, while the console still exists, and the handler then closes it.
    player.then(QStringLiteral("frmConsole"), [&](QWidget* console) {
        caption = console->windowTitle();
        owner = console->parentWidget();
        DialogTag::closeByProgram(console);
    });
    QTest::mouseClick(control<Button>(panel, QStringLiteral("cmdHackContract")), Qt::LeftButton);

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    QCOMPARE(caption, QStringLiteral("Узнать пароль - HACK CONSOLE"));
    QCOMPARE(owner, game.window.data());
}

void tst_HackPanel::disabledButtonOpensNothing()
{
    GameFixture game(GameFixture::WithWindow);
    HackPanel* panel = panelOf(game);
    panel->disableContract();
    ModalPlayer player;
    QTest::mouseClick(control<Button>(panel, QStringLiteral("cmdHackContract")), Qt::LeftButton);
    // Gives a window that opens late time to show up; with no step registered, it would count as
    // unexpected.
    QTest::qWait(20);
    QVERIFY(player.unexpected.isEmpty());
}

void tst_HackPanel::hackButtonReloadsOnlyAHiddenPanel_data()
{
    // clang-format off
    QTest::addColumn<bool>("shown");
    QTest::newRow("pressed while its panel is shown") << true;
    QTest::newRow("pressed after another panel") << false;
    // clang-format on
}

// "Хакинг" on its own panel changes nothing: no new draws, the server as the player
// left it. Coming back from another panel loads the contract afresh.
void tst_HackPanel::hackButtonReloadsOnlyAHiddenPanel()
{
    QFETCH(bool, shown);
    GameFixture game(GameFixture::WithWindow);
    // Enough for two loads of two draws each. The second pair differs from the first, so a reload
    // gives other passwords.
    game.random.setValues({0.0, 0.5, 0.25, 0.75});
    game.state.setLevel(QStringLiteral("Programmer - 4"));
    // With 104 as the last mission, the press loads 105.
    game.state.setLastMission(104);
    Button* hack = control<Button>(game.window, QStringLiteral("cmdHack"));
    hack->press();
    MissionState& mission = *game.context.mission;
    QCOMPARE(mission.CurMission, 105);
    QVERIFY(mission.ServerFiles.size() >= 2);
    // A copy, not a reference, so it keeps the loaded content when the file is edited below.
    const MissionFile untouched = mission.ServerFiles.at(1);
    const QString read = mission.PasswordRead;
    const QString write = mission.PasswordWrite;
    const int draws = game.random.draws();
    // These edits stand for the player's work: they must outlast a press on the shown panel and
    // vanish with a reload.
    mission.ServerFiles[0].Deleted = true;
    mission.ServerFiles[1].Content = QStringLiteral("changed");
    mission.ServerFiles[1].Edited = true;

    if (!shown)
        control<Button>(game.window, QStringLiteral("cmdBank"))->press();
    hack->press();

    QVERIFY(panelOf(game)->isVisible());
    QCOMPARE(mission.CurMission, 105);
    // A reload costs two more draws, a press on the shown panel none.
    QCOMPARE(game.random.draws(), shown ? draws : draws + 2);
    QCOMPARE(mission.ServerFiles.at(0).Deleted, shown);
    QCOMPARE(mission.ServerFiles.at(1).Edited, shown);
    QCOMPARE(mission.ServerFiles.at(1).Content, shown ? QStringLiteral("changed") : untouched.Content);
    // For the hidden panel this expects false: at least one of the two passwords must have
    // changed.
    QCOMPARE(mission.PasswordRead == read && mission.PasswordWrite == write, shown);
}

QTEST_MAIN(tst_HackPanel)
#include "tst_hack_panel.moc"

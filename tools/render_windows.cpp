// kernova_render FOLDER: writes a PNG of every window and panel into FOLDER.
#include "controls/fonts.h"
#include "controls/hover_poll.h"
#include "controls/light_button.h"
#include "desktop/browser_window.h"
#include "missions/console_interpreter.h"
#include "missions/console_window.h"
#include "missions/edit_window.h"
#include "missions/hack_panel.h"
#include "missions/input_window.h"
#include "shell/game_context.h"
#include "shell/game_window.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "shell/player_state.h"
#include "shell/progress_window.h"
#include "shell/random_source.h"
#include "shell/start_window.h"
#include "shell/tick_source.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

void save(QWidget* widget, const QString& folder, const QString& name)
{
    HoverPoll::instance().poll();
    // Text boxes place their scroll bars once pending layout events have run.
    QCoreApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A contract as the loader leaves it, for the console and its windows.
MissionState sampleMission()
{
    MissionState mission;
    mission.CurMission = 101;
    mission.Title = QStringLiteral("Узнать пароль");
    mission.Text = QStringLiteral("Подключитесь к серверу Mail.Server и узнайте пароли для чтения и записи.\r\n"
                                  "Потом сообщите их заказчику.");
    mission.Server = QStringLiteral("Mail.Server");
    mission.PasswordRead = QStringLiteral("mailread42");
    mission.PasswordWrite = QStringLiteral("mailwrite7");
    MissionFile config;
    config.Name = QStringLiteral("Server.cfg");
    config.Content = QStringLiteral("[Server]\\nPort=25\\nHost=mail.server");
    config.VisibleAtStart = 1;
    mission.ServerFiles = {config};
    mission.FileCount = 1;
    return mission;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    if (argc < 2) {
        QTextStream(stderr) << "usage: kernova_render FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QTemporaryDir games;
    PlayerState state;
    SteppingTickSource ticks;
    ScriptedRandom random;
    GameContext context;
    context.folder = games.path();
    context.state = &state;
    context.ticks = &ticks;
    context.random = &random;
    context.runTimers = false;

    StartWindow* start = StartWindow::showFresh(context);
    save(start, out, QStringLiteral("frmStart"));

    auto* game = new GameWindow(context);
    game->File = QDir(games.path()).filePath(QStringLiteral("Mazafaka.kns"));
    game->OpenGame();
    start->close();
    context.mission = sampleMission();
    static_cast<HackPanel*>(game->panel(QStringLiteral("frmHack")))
        ->showContract(context.mission.Title.toUpper() + QStringLiteral("\r\n\r\n") + context.mission.Text);
    const QStringList panels = {"frmMainMenu", "frmBank", "frmMagazin", "frmDesktop", "frmLessons", "frmPlus", "frmHack"};
    for (const QString& name : panels) {
        game->HideAllFrm();
        game->panel(name)->show();
        save(game, out, QStringLiteral("frmGame-") + name);
    }

    // The desktop with both start slots: the browser and the mail program over the modem.
    for (const int soft : {1, 3, 6, 8})
        state.setSoftOwned(soft, true);
    state.setCompOwned(2, true);
    game->timNagradaTick();
    game->HideAllFrm();
    game->panel(QStringLiteral("frmDesktop"))->show();
    save(game, out, QStringLiteral("frmGame-frmDesktop-slots"));

    // The browser's own progress timer runs each load; its crash timer is too slow to
    // fire here.
    GameContext browserContext = context;
    browserContext.runTimers = true;
    auto* browser = new BrowserWindow(browserContext, game);
    browser->show();
    save(browser, out, QStringLiteral("frmIE-frmNotFound"));
    const QStringList pages = {"frmAnekdot", "frmPanda", "frmNotFound-hackers"};
    for (int entry = 0; entry < pages.size(); ++entry) {
        browser->findChild<QComboBox*>(QStringLiteral("cboAddress"))->setCurrentIndex(entry);
        browser->findChild<LightButton*>(QStringLiteral("cmdOpen"))->press();
        save(browser, out, QStringLiteral("frmIE-") + pages.at(entry));
    }
    delete browser;

    MessageWindow message(QStringLiteral("Игра успешно сохранена."), game);
    message.show();
    save(&message, out, QStringLiteral("frmMsg"));

    ProgressWindow progress(game);
    progress.show();
    progress.setBarTwips(1201);
    save(&progress, out, QStringLiteral("frmProgress"));

    auto* console = new ConsoleWindow(*game);
    for (const QString& line : {QStringLiteral("dir"), QStringLiteral("Сначала соединитесь с сервером"),
                                QStringLiteral("connect mail.server"), QStringLiteral("Соединение установлено"),
                                QStringLiteral("Mail.Server>> HELLO")})
        console->Log(line);
    console->show();
    save(console, out, QStringLiteral("frmConsole"));

    InputWindow input(console);
    input.setPrompt(QStringLiteral("Введите пароль для чтения с сервера Mail.Server"));
    input.show();
    save(&input, out, QStringLiteral("frmInput"));

    EditWindow edit(context.mission, console);
    edit.setWindowTitle(QStringLiteral("server.cfg"));
    edit.setFile(ConsoleInterpreter::toEditorText(context.mission.ServerFiles.at(0).Content), 0);
    edit.show();
    save(&edit, out, QStringLiteral("frmEdit1File"));
    return 0;
}

// kernova_render FOLDER: writes a PNG of every window and panel into FOLDER.
#include "controls/fonts.h"
#include "controls/hover_poll.h"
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
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

void save(QWidget* widget, const QString& folder, const QString& name)
{
    HoverPoll::instance().poll();
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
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
    const QStringList panels = {"frmMainMenu", "frmBank", "frmMagazin", "frmDesktop", "frmLessons", "frmPlus", "frmHack"};
    for (const QString& name : panels) {
        game->HideAllFrm();
        game->panel(name)->show();
        save(game, out, QStringLiteral("frmGame-") + name);
    }

    MessageWindow message(QStringLiteral("Игра успешно сохранена."), game);
    message.show();
    save(&message, out, QStringLiteral("frmMsg"));

    ProgressWindow progress(game);
    progress.show();
    progress.setBarTwips(1201);
    save(&progress, out, QStringLiteral("frmProgress"));
    return 0;
}

#include "app/game_application.h"
#include "app/start_window.h"
#include "app/toolkit_translation.h"
#include "controls/fonts.h"
#include "shell/game_context.h"
#include "shell/game_folder.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/tick_source.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpGameApplication();
    installFontSubstitutions();
    installToolkitTranslation();

    PlayerState state;
    CoarseTickSource ticks;
    TimeOfDayRandom random;
    GameContext context;
    context.folder = resolveGameFolder(QApplication::applicationDirPath(), playerDataFolder(), systemProgramFolders());
    context.state = &state;
    context.ticks = &ticks;
    context.random = &random;

    StartWindow::showFresh(context);
    return QApplication::exec();
}

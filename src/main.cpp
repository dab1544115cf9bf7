/*
 * Starts the program: it finds the game folder, sets up the application in the start language,
 * ties the game's state together in one GameContext and hands that to the start screen before
 * entering the event loop.
 */
#include "app/font_warm_up.h"
#include "app/game_application.h"
#include "app/game_flow.h"
#include "missions/mission_state.h"
#include "shell/game_context.h"
#include "shell/game_folder.h"
#include "shell/language_setting.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/tick_source.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.listFonts();
    const QString programFolder = QApplication::applicationDirPath();
    const QString folder = gameFolderFor(programFolder);
    setUpGameApplication(startLanguage(QCoreApplication::arguments(), folder));

    // The context holds plain pointers to these locals, so they have to stay alive until exec()
    // returns.
    PlayerState state;
    CoarseTickSource ticks;
    TimeOfDayRandom random;
    MissionState mission;
    GameContext context;
    context.folder = folder;
    // Set only when the game folder is not the program's own and the program folder counts as a
    // read-only fallback.
    context.noteFolder = folder != programFolder && isReadOnlyFallback(programFolder, systemProgramFolders());
    context.state = &state;
    context.ticks = &ticks;
    context.random = &random;
    context.mission = &mission;

    GameFlow::showStart(context);
    return QApplication::exec();
}

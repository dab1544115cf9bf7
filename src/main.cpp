#include "controls/fonts.h"
#include "shell/game_context.h"
#include "shell/game_folder.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/start_window.h"
#include "shell/tick_source.h"
#include "shell/toolkit_translation.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kernova"));
    installFontSubstitutions();
    installToolkitTranslation();

    PlayerState state;
    CoarseTickSource ticks;
    TimeOfDayRandom random;
    GameContext context;
    context.folder = resolveGameFolder(QApplication::applicationDirPath(),
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                       QStringLiteral(KERNOVA_SYSTEM_BINDIRS).split(QLatin1Char(':')));
    context.state = &state;
    context.ticks = &ticks;
    context.random = &random;

    StartWindow::showFresh(context);
    return QApplication::exec();
}

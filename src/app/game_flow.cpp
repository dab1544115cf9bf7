#include "app/game_flow.h"

#include "app/game_language.h"
#include "app/game_window.h"
#include "app/start_window.h"
#include "shell/game_context.h"
#include "shell/language_setting.h"

namespace GameFlow {

StartWindow* showStart(GameContext& context)
{
    StartWindow* start = StartWindow::showFresh(context);
    QObject::connect(start, &StartWindow::gameChosen, start,
                     [&context](const QString& path, const std::shared_ptr<GameLock>& lock) {
                         openGame(context, path, lock);
                     });
    // The new language applies at once: a start window made afresh in it takes the old
    // one's place (shown first, so the program never runs out of windows), and every
    // window made later speaks it. The choice is kept for the next start.
    QObject::connect(start, &StartWindow::languageChosen, start, [&context, start](Language language) {
        applyLanguage(language);
        saveLanguage(context.folder, language);
        showStart(context);
        start->close();
    });
    return start;
}

GameWindow* openGame(GameContext& context, const QString& path, std::shared_ptr<GameLock> lock)
{
    auto* game = new GameWindow(context);
    QObject::connect(game, &GameWindow::gameLeft, game, [&context] { showStart(context); });
    game->holdLock(std::move(lock));
    game->OpenGame(path);
    return game;
}

}  // namespace GameFlow

/*
 * Links the two windows in a circle by their signals: a chosen game opens a game window, and
 * leaving it calls showStart again.
 */
#include "app/game_flow.h"

#include "app/game_window.h"
#include "app/start_window.h"

namespace GameFlow {

StartWindow* showStart(GameContext& context)
{
    StartWindow* start = StartWindow::showFresh(context);
    QObject::connect(start, &StartWindow::gameChosen, start,
                     [&context](const QString& path, const std::shared_ptr<GameLock>& lock) {
                         openGame(context, path, lock);
                     });
    return start;
}

GameWindow* openGame(GameContext& context, const QString& path, std::shared_ptr<GameLock> lock)
{
    auto* game = new GameWindow(context);
    QObject::connect(game, &GameWindow::gameLeft, game, [&context] { showStart(context); });
    // Path and lock have to be in place first, because OpenGame reads the file at once.
    game->File = path;
    game->holdLock(std::move(lock));
    game->OpenGame();
    return game;
}

}  // namespace GameFlow

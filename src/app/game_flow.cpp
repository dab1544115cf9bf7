#include "app/game_flow.h"

#include "app/game_window.h"
#include "app/start_window.h"

namespace GameFlow {

StartWindow* showStart(GameContext& context)
{
    StartWindow* start = StartWindow::showFresh(context);
    QObject::connect(start, &StartWindow::gameChosen, start,
                     [&context](const QString& path) { openGame(context, path); });
    return start;
}

GameWindow* openGame(GameContext& context, const QString& path)
{
    auto* game = new GameWindow(context);
    QObject::connect(game, &GameWindow::gameLeft, game, [&context] { showStart(context); });
    game->File = path;
    game->OpenGame();
    return game;
}

}  // namespace GameFlow

#pragma once

#include <memory>

class GameLock;
class GameWindow;
class QString;
class StartWindow;
struct GameContext;

// The one place that knows both the start window and the game window: the game chosen
// at the start opens in a game window, and leaving a game comes back to a fresh start
// window. main, the tests and the tools start the game through here.
namespace GameFlow {

// A new start window, shown.
StartWindow* showStart(GameContext& context);
// A game window on the save file at `path`, shown with that game; it holds `lock`, when
// given, until the player leaves.
GameWindow* openGame(GameContext& context, const QString& path, std::shared_ptr<GameLock> lock = nullptr);

}  // namespace GameFlow

#pragma once

#include "shell/game_context.h"
#include "shell/game_window.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/tick_source.h"

#include <QPointer>
#include <QTemporaryDir>

// A game window over a throw-away folder, with the game's own timers off, a tick
// count that moves on every read and scripted random draws.
struct GameFixture {
    GameFixture()
    {
        context.folder = folder.path();
        context.state = &state;
        context.ticks = &ticks;
        context.random = &random;
        context.runTimers = false;
        window = new GameWindow(context);
    }
    ~GameFixture() { delete window; }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    QTemporaryDir folder;
    PlayerState state;
    SteppingTickSource ticks;
    ScriptedRandom random;
    GameContext context;
    QPointer<GameWindow> window;
};

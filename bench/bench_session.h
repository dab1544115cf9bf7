#pragma once

#include "missions/mission_state.h"
#include "shell/game_context.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/tick_source.h"

#include <QTemporaryDir>

class GameWindow;

// The game as main() sets it up, with the real tick source, real random draws and the
// windows' own timers, but in an empty temporary game folder so that every run starts
// from the same list of saves.
class BenchSession {
public:
    BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // Shows the start window; `painted` gets the milliseconds since process start once
    // it has been painted for the first time.
    void showStartWindow(std::function<void(double)> painted);
    // Presses "Создать" on the start window and waits in the event loop until the game
    // window has been painted, the start window then gone. Returns the game window, with
    // the milliseconds the press took to paint.
    GameWindow* createGame(double* msToPaint = nullptr);

    CoarseTickSource& ticks() { return m_ticks; }

private:
    QTemporaryDir m_folder;
    PlayerState m_state;
    CoarseTickSource m_ticks;
    TimeOfDayRandom m_random;
    MissionState m_mission;
    GameContext m_context;
};

#pragma once

#include "shell/player_state.h"

#include <QString>

struct MissionState;
class RandomSource;
class TickSource;

// What lives for the whole run of the program, outside every window: the game folder,
// the player's state, the loaded contract and the two seams tests replace (the tick
// count and the random draws). Everything here must outlive the windows using it.
struct GameContext {
    QString folder;
    // The folder is the player's data folder only because the program's own folder
    // cannot be written: the first save there says where the games went.
    bool noteFolder = false;
    PlayerState* state = nullptr;
    TickSource* ticks = nullptr;
    RandomSource* random = nullptr;
    MissionState* mission = nullptr;
    // Tests switch the windows' own timers off and step their ticks by hand.
    bool runTimers = true;
};

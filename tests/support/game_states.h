#pragma once

#include "economy/owned_items.h"
#include "shell/player_state.h"

// A game far along its career: every field away from a new game's, a "~" wage, and
// owned items of both kinds, so that a field lost on the way shows.
inline void playFarAlong(PlayerState& game)
{
    game.setMoney(QStringLiteral("1234$"));
    game.setBank(QStringLiteral("56"));
    game.setLevel(QStringLiteral("Кул хакер - 5"));
    game.setJob(QStringLiteral("~40$ в день, админ"));
    game.setMood(QStringLiteral("Отличное"));
    game.setDateTime(QStringLiteral("17:05:10 12.03.08"));
    game.setSoftOwned(SoftItem::InternetExplorer, true);
    game.setSoftOwned(SoftItem::WindowsPlus, true);
    game.setCompOwned(CompItem::HardDisk, true);
    game.setLastMission(103);
}

#pragma once

class PlayerState;

// What the fast awards timer keeps up to date on each of its ticks.
namespace Awards {

// The money tooltip follows the money text; each award whose picture is hidden and
// whose set of nine items is complete is shown, pays 300 and raises the level one step.
void tick(PlayerState& state);

// Whether the desktop's browser slot, or mail slot, may be shown: the program is
// owned and the player is online.
bool browserSlotReady(const PlayerState& state);
bool mailSlotReady(const PlayerState& state);

}  // namespace Awards

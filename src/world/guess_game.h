#pragma once

#include <QString>

class PlayerState;
class RandomSource;

namespace GuessGame {

// A guess of tile 1, 2 or 3 against a fresh hidden number (2 twice as likely as 1 or
// 3). A hit usually lifts the mood, a miss often lowers it. Takes two draws and
// returns the result line.
[[nodiscard]] QString guess(int tile, PlayerState& state, RandomSource& random);

}  // namespace GuessGame

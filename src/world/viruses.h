#pragma once

#include <QString>

#include <optional>

class PlayerState;
class RandomSource;

namespace Viruses {

// One tick of the virus timer: one draw decides whether a virus strikes an online
// player without the antivirus who has more than 50 in the pocket; a strike takes a
// second draw, steals up to a quarter of the pocket (never the bank) and returns the
// message to show.
[[nodiscard]] std::optional<QString> virusTick(PlayerState& state, RandomSource& random);

}  // namespace Viruses

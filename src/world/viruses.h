#pragma once

#include <QString>

class PlayerState;
class RandomSource;

namespace Viruses {

struct [[nodiscard]] VirusStrike {
    enum class Kind {
        None,    // nothing happened
        Stolen,  // money was stolen: message goes to a message window
    };
    Kind kind = Kind::None;
    QString message;
};

// One tick of the virus timer: one draw decides whether a virus strikes an online
// player without the antivirus who has more than 50 in the pocket; a strike takes a
// second draw, steals up to a quarter of the pocket (never the bank) and tells it.
VirusStrike virusTick(PlayerState& state, RandomSource& random);

}  // namespace Viruses

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class PlayerState;

// The eight-step level ladder and the seven-step mood scale, the one owner of the level
// and mood texts. Texts are compared exactly: a level or mood written in another case,
// or with a blank after it, is not on its ladder.
namespace Ladder {

enum class MoodStep { Same, Up, Down };

// One step up; the top level and any text off the ladder stay as they are.
void LevelUp(PlayerState& state);
// One step towards the best mood, or towards the worst; both stop at the end of the
// scale, and a text off the scale becomes "Хорошее".
void UpMe(PlayerState& state);
void DownMe(PlayerState& state);
// LevelUp, then the mood step (what follows a hire).
void rise(PlayerState& state, MoodStep mood);

// The last character of the level text as a whole number; empty when that character
// is not a digit (or the text is empty).
std::optional<qint32> levelNumber(const QString& levelText);

// Whether the player's level number is `lowest` or more; a level without a number is
// below every step.
bool reaches(const PlayerState& state, qint32 lowest);
// What the player reads when the level is below what a training or a contract needs.
QString weakLevelRefusal();

struct [[nodiscard]] ContractRefusal {
    enum class Kind {
        None,       // the contracts open
        WeakLevel,  // message goes to a message window
    };
    Kind kind = Kind::None;
    QString message;
};

// Contracts open from level 4 on.
ContractRefusal contractRefusal(const PlayerState& state);

}  // namespace Ladder

#pragma once

#include <QString>

#include <compare>
#include <optional>

class PlayerState;

// The one owner of the job text ("15$ в день, компьют."): its wage part, everything
// before the first "$", is what the training ladder compares and the settlement pays.
namespace JobText {

// The wage part of the job held now (the whole text when it has no "$").
QString wagePart(const PlayerState& state);
// A wage part read as a number; empty for the drawn "~200" and for any text that is no
// number.
std::optional<double> numericWage(const QString& part);
// A wage part on the ladder's one scale: its number, the drawn hacker's "~200" above
// every number. Empty for a text that is neither, which then answers no comparison.
std::optional<double> rank(const QString& part);
// The wage of the job held now against another wage part, on rank's scale; unordered
// when either is off the scale.
std::partial_ordering compareWage(const PlayerState& state, const QString& part);
struct DailyWage {
    enum class Kind {
        Drawn,   // the text begins with "~": the hacker for hire's wage, drawn each day
        Stated,  // the wage part is a number: amount
        None,    // the wage part is no number: no wage
    };
    Kind kind = Kind::None;
    double amount = 0;
};

// What the job held now pays each day.
DailyWage dailyWage(const PlayerState& state);
// Whether the job held now is exactly this stored text.
bool holds(const PlayerState& state, const QString& job);

}  // namespace JobText

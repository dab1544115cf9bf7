#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class PlayerState;

// The training panel: the job ladder and what each of its five buttons decides.
// The decision never changes the state; the window begins the hire with the new job,
// runs the wait animation, checks the money again (moneyRefusal) and charges the fee,
// shows the message and then calls afterHire.
namespace Jobs {

enum class TrainingButton { Locksmith, Computerist, Programmer, SysAdmin, Hacker };

// Top to bottom as the panel shows them.
inline constexpr std::array<TrainingButton, 5> kPanelOrder{TrainingButton::Locksmith, TrainingButton::Computerist,
                                                           TrainingButton::Programmer, TrainingButton::SysAdmin,
                                                           TrainingButton::Hacker};

// The button's object name ("Button13") and its built-in caption in the game's language.
// The caption is the only place that states the required amount; train() reads it from
// there, after "треб. " or that word's translation.
QString buttonName(TrainingButton button);
QString caption(TrainingButton button);

struct [[nodiscard]] TrainingOutcome {
    enum class Kind {
        Nothing,  // no test answered
        Message,  // show message and stop
        Hire,     // set the job to newJob, then run the wait animation with message
    };
    Kind kind = Kind::Nothing;
    QString message;  // a Hire's announcement in Russian, as feeFor reads it (workTerms: as the player reads it)
    QString newJob;   // stored form, as the save keeps it
};

// What a click does with the button's current caption and the player's state.
TrainingOutcome train(TrainingButton button, const QString& caption, const PlayerState& state);

// The refusal when the pocket's magnitude is below the required amount text (or either
// does not convert): "Нехватает денег, у вас <money>, а надо <required>$!". Asked
// before the wait and again when the fee is taken at its end.
[[nodiscard]] std::optional<QString> moneyRefusal(const QString& required, const PlayerState& state);

// What Work takes and shows for an announcement: the fee it names (feeFor) and the
// announcement as the player reads it.
struct WorkTerms {
    qint32 fee = 0;
    QString shown;
};
WorkTerms workTerms(const QString& announcement);

// The training fee named by the announcement: the first of "комп", "прог", "сис",
// "хак" that the text contains decides (10, 50, 100, 300); 0 for none.
qint32 feeFor(const QString& message);

// The level step and mood change that follow a hire by this button.
void afterHire(TrainingButton button, PlayerState& state);

}  // namespace Jobs

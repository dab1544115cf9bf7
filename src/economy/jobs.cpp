/*
 * Decides what a training button answers, from a table with one row per button. A click runs
 * through train, which tests money, then level, then the wage held now, and returns a message or a
 * hire without touching the state. The wage texts in the table are compared through JobText, so
 * they must agree with the job texts that hires store. After a hire, workTerms finds the fee in
 * the Russian announcement, and afterHire moves the player's level and mood.
 */
#include "economy/jobs.h"

#include "economy/job_text.h"
#include "economy/ladder.h"
#include "economy/wallet.h"
#include "shell/player_state.h"

#include <QCoreApplication>

#include <compare>

namespace Jobs {

namespace {

using Mood = Ladder::MoodStep;

// One button's row. previousWage is the wage part that must be held to be hired, and ownWage is
// the one that newJob brings; both are written as JobText cuts them, without the "$".
struct Step {
    TrainingButton button;
    const char* name;
    const char* caption;
    qint32 lowestLevel;  // 0: no level test
    const char* previousWage;
    const char* ownWage;
    const char* newJob;
    const char* announcement;
    const char* notYetPrevious;  // nullptr: no job lies below the previous one
    Mood mood;
};

// Compared as a whole text, so it must match the stored job to the character.
const QString kLocksmithJob = QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "3$ в день, слесарь"));

// Button24 never hires, so only its name and caption matter.
constexpr std::array<Step, 5> kSteps{{
    {TrainingButton::Locksmith, "Button24", QT_TRANSLATE_NOOP("Jobs", "Стать слесарем(3$), бесплатно"), 0, "", "", "",
     "", nullptr, Mood::Same},
    {TrainingButton::Computerist, "Button13", QT_TRANSLATE_NOOP("Jobs", "Стать компьютерщиком(15$), треб. 10$"), 0, "3",
     "15", QT_TRANSLATE_NOOP("PlayerState", "15$ в день, компьют."),
     QT_TRANSLATE_NOOP("Jobs", "Вы стали компьютерщиком!"), nullptr, Mood::Down},
    {TrainingButton::Programmer, "Button17", QT_TRANSLATE_NOOP("Jobs", "Стать программистом (30$), треб. 50$"), 3, "15",
     "30", QT_TRANSLATE_NOOP("PlayerState", "30$ в день, програм."),
     QT_TRANSLATE_NOOP("Jobs", "Вы стали программистом!"), QT_TRANSLATE_NOOP("Jobs", "Сначала станьте компьютерщиком!"),
     Mood::Same},
    {TrainingButton::SysAdmin, "Button22", QT_TRANSLATE_NOOP("Jobs", "Стать сисадмином(70$), треб. 100$"), 5, "30",
     "70", QT_TRANSLATE_NOOP("PlayerState", "70$ в день, програм."), QT_TRANSLATE_NOOP("Jobs", "Вы стали сисадмином!"),
     QT_TRANSLATE_NOOP("Jobs", "Сначала станьте программистом!"), Mood::Up},
    {TrainingButton::Hacker, "Button25", QT_TRANSLATE_NOOP("Jobs", "Стать хакером по найму(~200$), треб. 300$"), 7,
     "70", "~200", QT_TRANSLATE_NOOP("PlayerState", "~200$ в день, хакер"),
     QT_TRANSLATE_NOOP("Jobs", "Вы стали хакером по найму!"), QT_TRANSLATE_NOOP("Jobs", "Сначала станьте сисадмином!"),
     Mood::Up},
}};

const Step& stepOf(TrainingButton button)
{
    for (const Step& step : kSteps) {
        if (step.button == button)
            return step;
    }
    // Reached only by a button without a row; the first row then stands in.
    return kSteps.front();
}

TrainingOutcome message(const char* text)
{
    return {TrainingOutcome::Kind::Message, QCoreApplication::translate("Jobs", text), {}};
}

// This button never hires: the exact locksmith's job is told it is already held, and every other
// job text that there is no need to go back.
TrainingOutcome locksmith(const PlayerState& state)
{
    if (!JobText::holds(state, kLocksmithJob))
        return message(QT_TRANSLATE_NOOP("Jobs", "У вас нет необходимости заново там работать!"));
    return message(QT_TRANSLATE_NOOP("Jobs", "Вы и так здесь работаете!"));
}

// The text after the first "треб. " (in the caption's language) without its last character.
QString requiredAmount(const QString& caption)
{
    // "Стать программистом (30$), треб. 50$" leaves "50$" after the marker, and dropping the last
    // character gives "50". The amount must therefore end the caption with a single character
    // after it. A caption without the marker gives an empty text.
    const QString marker = QCoreApplication::translate("Jobs", "треб. ");
    const qsizetype at = caption.indexOf(marker);
    if (at < 0)
        return {};
    return caption.mid(at + marker.size()).chopped(1);
}

}  // namespace

QString buttonName(TrainingButton button)
{
    return QString::fromUtf8(stepOf(button).name);
}

QString caption(TrainingButton button)
{
    return QCoreApplication::translate("Jobs", stepOf(button).caption);
}

TrainingOutcome train(TrainingButton button, const QString& caption, const PlayerState& state)
{
    if (button == TrainingButton::Locksmith)
        return locksmith(state);

    const Step& step = stepOf(button);
    if (const std::optional<QString> refusal = moneyRefusal(requiredAmount(caption), state))
        return {TrainingOutcome::Kind::Message, *refusal, {}};

    // A player short of both money and level hears about the money, because that test has already
    // returned.
    if (step.lowestLevel > 0 && !Ladder::reaches(state, step.lowestLevel))
        return {TrainingOutcome::Kind::Message, Ladder::weakLevelRefusal(), {}};

    // For the programmer's button, a held wage of "15" hires, "3" is told to become a computerist
    // first, "30" already works here and "70" has no need to.
    const std::partial_ordering againstPrevious = JobText::compareWage(state, QString::fromUtf8(step.previousWage));
    if (againstPrevious == std::partial_ordering::equivalent) {
        return {TrainingOutcome::Kind::Hire, QString::fromUtf8(step.announcement), QString::fromUtf8(step.newJob)};
    }
    // The computerist's row has no such message, so a wage below 3 goes on to the next comparison
    // and ends as Nothing.
    if (againstPrevious == std::partial_ordering::less && step.notYetPrevious)
        return message(step.notYetPrevious);
    const std::partial_ordering againstOwn = JobText::compareWage(state, QString::fromUtf8(step.ownWage));
    if (againstOwn == std::partial_ordering::greater)
        return message(QT_TRANSLATE_NOOP("Jobs", "У Вас нет необходимости заново здесь работать!"));
    if (againstOwn == std::partial_ordering::equivalent)
        return message(QT_TRANSLATE_NOOP("Jobs", "Вы и так здесь работаете!"));
    // Left for a wage between two steps, such as 20 at the programmer's button, and for a job text
    // that is off the scale.
    return {};
}

std::optional<QString> moneyRefusal(const QString& required, const PlayerState& state)
{
    if (Wallet::covers(state, required))
        return std::nullopt;
    // Both values go in with one arg call, so a "%2" inside the money text would not be replaced
    // in turn.
    return QCoreApplication::translate("Jobs", "Нехватает денег, у вас %1, а надо %2$!").arg(state.money(), required);
}

WorkTerms workTerms(const QString& announcement)
{
    // The fee is looked up in the untranslated text, since the keywords are Russian; only the
    // shown text is translated.
    return {feeFor(announcement), QCoreApplication::translate("Jobs", announcement.toUtf8().constData())};
}

qint32 feeFor(const QString& message)
{
    // Searched in this order and with case: "Вы стали сисадмином!" lacks "комп" and "прог",
    // matches "сис" and costs 100. The fees repeat the amounts in the captions, so the two must be
    // changed together.
    static const std::array<std::pair<QString, qint32>, 4> fees{{
        {QStringLiteral("комп"), 10},
        {QStringLiteral("прог"), 50},
        {QStringLiteral("сис"), 100},
        {QStringLiteral("хак"), 300},
    }};
    for (const auto& [keyword, fee] : fees) {
        if (message.contains(keyword))
            return fee;
    }
    return 0;
}

void afterHire(TrainingButton button, PlayerState& state)
{
    // The level step is the same for each button; only the mood step comes from the row.
    Ladder::rise(state, stepOf(button).mood);
}

}  // namespace Jobs

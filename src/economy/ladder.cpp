/*
 * Moves the player along two fixed lists of texts, levels and moods, and answers whether a level
 * is high enough. The state holds the texts themselves, so each step finds the current text in its
 * list and stores a neighbour. Level tests do not use the list: they read the number at the end of
 * the text.
 */
#include "economy/ladder.h"

#include "economy/money.h"
#include "shell/player_state.h"

#include <QCoreApplication>
#include <QStringList>

namespace Ladder {

namespace {

constexpr qint32 kLowestContractLevel = 4;

const QStringList& levels()
{
    // Lowest first. Each text must end in its one-digit number, because levelNumber reads only the
    // last character; a "10" would count as 0.
    static const QStringList texts{
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Лузер - 1")),
        QStringLiteral("Advanced User - 2"),
        QStringLiteral("Advanced User - 3"),
        QStringLiteral("Programmer - 4"),
        QStringLiteral("Programmer - 5"),
        QStringLiteral("SysAdmin - 6"),
        QStringLiteral("SysAdmin - 7"),
        QStringLiteral("HACKER - 8"),
    };
    return texts;
}

// Best first.
const QStringList& moods()
{
    static const QStringList texts{
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Ваще круто!")),
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Классное")),
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Отличное")),
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Хорошее")),
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Неплохое")),
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Плохое")),
        QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Хуже некуда")),
    };
    return texts;
}

// towardsWorst is +1 for DownMe and -1 for UpMe along the best-first scale.
void stepMood(PlayerState& state, int towardsWorst)
{
    const QStringList& scale = moods();
    const qsizetype at = scale.indexOf(state.mood());
    if (at < 0) {
        // A mood that is not on the scale becomes the middle one, "Хорошее", and this call takes
        // no step from it.
        state.setMood(moods().at(3));
        return;
    }
    // Clamped at both ends: the best mood at index 0 stays there on -1.
    const qsizetype next = qBound<qsizetype>(0, at + towardsWorst, scale.size() - 1);
    state.setMood(scale.at(next));
}

}  // namespace

void LevelUp(PlayerState& state)
{
    const QStringList& ladder = levels();
    const qsizetype at = ladder.indexOf(state.level());
    // The top level and a text that is not in the list both stay as they are.
    if (at >= 0 && at + 1 < ladder.size())
        state.setLevel(ladder.at(at + 1));
}

void UpMe(PlayerState& state)
{
    stepMood(state, -1);
}

void DownMe(PlayerState& state)
{
    stepMood(state, +1);
}

void rise(PlayerState& state, MoodStep mood)
{
    // Every hire raises the level, also when the mood stays the same.
    LevelUp(state);
    switch (mood) {
    case MoodStep::Up:
        UpMe(state);
        break;
    case MoodStep::Down:
        DownMe(state);
        break;
    case MoodStep::Same:
        break;
    }
}

std::optional<qint32> levelNumber(const QString& levelText)
{
    if (levelText.isEmpty())
        return std::nullopt;
    // "Programmer - 4" gives "4"; a text ending in anything that does not convert gives no number.
    const std::optional<qint32> number = Money::toWhole(QString(levelText.back()));
    if (!number)
        return std::nullopt;
    return Money::ToCeloe(*number);
}

bool reaches(const PlayerState& state, qint32 lowest)
{
    const std::optional<qint32> number = levelNumber(state.level());
    // A level without a number reaches nothing, so it is refused like a low one.
    return number && *number >= lowest;
}

QString weakLevelRefusal()
{
    return QCoreApplication::translate("Ladder", "Слишком слабый уровень!");
}

ContractRefusal contractRefusal(const PlayerState& state)
{
    if (reaches(state, kLowestContractLevel))
        return {};
    return {ContractRefusal::Kind::WeakLevel, weakLevelRefusal()};
}

}  // namespace Ladder

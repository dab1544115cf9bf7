/*
 * Plays one round: the hidden number is drawn first and the mood draw second, so a seeded source
 * gives repeatable rounds.
 */
#include "world/guess_game.h"

#include "economy/ladder.h"
#include "economy/money.h"

namespace GuessGame {

QString guess(int tile, PlayerState& state, RandomSource& random)
{
    // The draw gives 0 to 2, shifted onto tiles 1 to 3.
    const qint32 hidden = Money::drawWhole(random, 2) + 1;
    if (hidden == tile) {
        if (Money::drawWhole(random, 10) != 1)
            Ladder::UpMe(state);
        return QStringLiteral("Вы угадали!");
    }
    if (Money::drawWhole(random, 4) > 1)
        Ladder::DownMe(state);
    return QStringLiteral("Вы НЕ угадали. Правельно: ") + QString::number(hidden) + QLatin1Char('.');
}

}  // namespace GuessGame

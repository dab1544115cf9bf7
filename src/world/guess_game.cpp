/*
 * Plays one round in two draws, first the hidden tile and then whether the mood moves.
 */
#include "world/guess_game.h"

#include "economy/ladder.h"
#include "economy/money.h"

#include <QCoreApplication>

namespace GuessGame {

QString guess(int tile, PlayerState& state, RandomSource& random)
{
    const qint32 hidden = Money::drawWhole(random, 2) + 1;
    if (hidden == tile) {
        if (Money::drawWhole(random, 10) != 1)
            Ladder::UpMe(state);
        return QCoreApplication::translate("GuessGame", "Вы угадали!");
    }
    // Draws run from 0 to 4, so 2, 3 and 4 lower the mood.
    if (Money::drawWhole(random, 4) > 1)
        Ladder::DownMe(state);
    return QCoreApplication::translate("GuessGame", "Вы НЕ угадали. Правельно: %1.").arg(hidden);
}

}  // namespace GuessGame

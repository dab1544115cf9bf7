/*
 * Matches a sliding window of typed characters against two words and, on a match, pays or charges
 * the player through Settlement and Wallet.
 */
#include "economy/cheat_buffer.h"

#include "economy/settlement.h"
#include "economy/wallet.h"
#include "shell/player_state.h"

#include <optional>

namespace {

const QString kMoneyWord = QStringLiteral("zOrKa");
const QString kStem = kMoneyWord.left(4);
const QString kDeductionWord = kStem + QLatin1Char('-');
constexpr qsizetype kKept = 5;
constexpr int kDaysPaid = 10;
constexpr qint32 kDeduction = 1000;

}  // namespace

void CheatBuffer::type(QChar c, PlayerState& state, RandomSource& random)
{
    m_typed.append(c);
    if (m_typed.size() > kKept)
        m_typed.remove(0, 1);

    if (m_typed == kMoneyWord) {
        for (int day = 0; day < kDaysPaid; ++day)
            Settlement::Zarplata(state, random);
        // Cut back to four letters, so one more "a" or "-" completes a word again.
        m_typed = kStem;
    }
    if (m_typed == kDeductionWord) {
        const std::optional<qint32> pocket = Wallet::pocket(state);
        // A pocket of exactly 1000 is left alone.
        if (pocket && *pocket > kDeduction) {
            Wallet::setPocket(state, qint64(*pocket) - kDeduction, MoneyCause::Deduction);
            m_typed = kStem;
        }
    }
}

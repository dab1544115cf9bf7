/*
 * Compares the player's state with the award conditions on each tick and pays an award once its
 * set is complete. The award mark in PlayerState is what keeps a complete set from paying again on
 * the next tick.
 */
#include "world/awards.h"

#include "economy/ladder.h"
#include "economy/owned_items.h"
#include "economy/wallet.h"
#include "shell/player_state.h"
#include "world/connection.h"

#include <algorithm>

namespace Awards {

namespace {

constexpr qint32 kBonus = 300;

bool complete(const PlayerState::OwnedFlags& flags)
{
    return std::all_of(flags.begin(), flags.end(), [](qint16 flag) { return flag != 0; });
}

// A money text that does not convert gets no bonus; the award and its level step
// still follow.
void grant(PlayerState& state)
{
    Wallet::add(state, kBonus, MoneyCause::Bonus);
    Ladder::LevelUp(state);
}

}  // namespace

void tick(PlayerState& state)
{
    // Runs before the awards, so a bonus paid below reaches the tooltip on the next tick.
    if (state.moneyTip() != state.money())
        state.setMoneyTip(state.money());
    if (!state.compAward() && complete(state.compFlags())) {
        // Marked before the payment, whose signals then find the award already given. Both sets
        // may complete in one tick, which pays 300 twice and raises the level twice.
        state.setCompAward(true);
        grant(state);
    }
    if (!state.softAward() && complete(state.softFlags())) {
        state.setSoftAward(true);
        grant(state);
    }
}

bool browserSlotReady(const PlayerState& state)
{
    return state.softOwned(SoftItem::InternetExplorer) && Connection::isOnline(state);
}

bool mailSlotReady(const PlayerState& state)
{
    return state.softOwned(SoftItem::OutlookExpress) && Connection::isOnline(state);
}

}  // namespace Awards

/*
 * Works out the connection from the owned flags at each call and stores nothing; either line needs
 * both its device and its program.
 */
#include "world/connection.h"

#include "economy/owned_items.h"
#include "shell/player_state.h"

namespace Connection {

bool hasLan(const PlayerState& state)
{
    return state.compOwned(CompItem::NetworkCard) && state.softOwned(SoftItem::InetForLan);
}

bool isOnline(const PlayerState& state)
{
    return hasLan(state) || (state.compOwned(CompItem::Modem) && state.softOwned(SoftItem::Dialer));
}

}  // namespace Connection

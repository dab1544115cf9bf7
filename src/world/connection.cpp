#include "world/connection.h"

#include "shell/player_state.h"

namespace Connection {

namespace {
constexpr int kModem = 2;        // CompOwned
constexpr int kNetworkCard = 3;  // CompOwned
constexpr int kDialer = 3;       // SoftOwned
constexpr int kInetForLan = 7;   // SoftOwned
}  // namespace

bool isOnline(const PlayerState& state)
{
    return (state.compOwned(kNetworkCard) && state.softOwned(kInetForLan))
           || (state.compOwned(kModem) && state.softOwned(kDialer));
}

}  // namespace Connection

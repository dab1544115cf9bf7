#pragma once

class PlayerState;

namespace Connection {

// Online through the network card with Inet Access For LAN, or the modem with Dialer.
bool isOnline(const PlayerState& state);

}  // namespace Connection

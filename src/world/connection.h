#pragma once

class PlayerState;

namespace Connection {

// The fast line: the network card with Inet Access For LAN.
bool hasLan(const PlayerState& state);
// Online through the fast line, or through the modem with Dialer.
bool isOnline(const PlayerState& state);

}  // namespace Connection

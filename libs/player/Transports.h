// The order in which players try a device's transports and endpoints. Pure functions.
#pragma once

#include "base/DeviceEndpoints.h"
#include "stream/wire/Messages.h"

#include <optional>
#include <string>
#include <vector>

using TransportType = wire::Transport;

namespace player {

// Where one connection attempt goes.
struct Route {
    std::string ip;
    int port = 0;
    std::string udpIp; // WebRTC only.
    int udpPort = 0;

    bool operator==(const Route&) const = default;
};

struct TransportPolicy {
    bool supportsP2p = false;
    bool firstWebRtc = false;
    bool syncMode = false; // Many devices connect together, so each gets one attempt and no fall-back.
};

// The usable endpoints of a transport, in the order of their list.
std::vector<Route> RoutesOf(TransportType transport, const DeviceEndpoints& endpoints);

// The transports to try for a new connection, best first.
std::vector<TransportType> TransportOrder(const TransportPolicy& policy);

// The transport to try after a connection was lost: the other P2P transport, when the preferred one was lost.
std::optional<TransportType> TransportAfterLoss(TransportType lost, bool firstWebRtc);

} // namespace player

#include "player/Transports.h"

namespace player {
namespace {

TransportType PreferredP2p(bool firstWebRtc) {
    return firstWebRtc ? TransportType::WebRtc : TransportType::P2pTcp;
}

TransportType OtherP2p(bool firstWebRtc) {
    return PreferredP2p(!firstWebRtc);
}

} // namespace

std::vector<Route> RoutesOf(TransportType transport, const DeviceEndpoints& endpoints) {
    std::vector<Route> routes;
    if (transport == TransportType::ControlTcp) {
        for (const ControlEndpoint& entry : endpoints.controlList)
            routes.push_back({entry.controlIp, entry.controlPort, {}, 0});
    }
    for (const P2pEndpoint& entry : endpoints.p2pControlList) {
        if (transport == TransportType::P2pTcp && !entry.remoteTcpIp.empty())
            routes.push_back({entry.remoteTcpIp, entry.remoteTcpPort, {}, 0});
        if (transport == TransportType::WebRtc && !entry.remoteWsIp.empty() && !entry.remoteUdpIp.empty())
            routes.push_back({entry.remoteWsIp, entry.remoteWsPort, entry.remoteUdpIp, entry.remoteUdpPort});
    }
    return routes;
}

std::vector<TransportType> TransportOrder(const TransportPolicy& policy) {
    if (!policy.supportsP2p)
        return {TransportType::ControlTcp};
    if (policy.syncMode)
        return {TransportType::P2pTcp};
    return {PreferredP2p(policy.firstWebRtc), OtherP2p(policy.firstWebRtc), TransportType::ControlTcp};
}

std::optional<TransportType> TransportAfterLoss(TransportType lost, bool firstWebRtc) {
    if (lost != PreferredP2p(firstWebRtc))
        return std::nullopt;
    return OtherP2p(firstWebRtc);
}

} // namespace player

// Knows how each device can be reached, and turns that into the players to try. UI thread only.
#pragma once

#include "base/Singleton.h"
#include "session/ConnectPlan.h"
#include "session/PlayPadInfo.h"

#include <map>
#include <span>

namespace playkit {

class PlayControl : public vokt::singleton<PlayControl> {
public:
    // From `{"controlList": [...], "p2pControlList": [...]}`. Text that is no JSON object changes nothing.
    void InitControlList(const std::string& padCode, std::string_view json);
    // Each replaces one of the device's lists with a JSON array; text that is no JSON empties it.
    void AddControl(const std::string& padCode, std::string_view json);
    void AddP2pInfo(const std::string& padCode, std::string_view json);

    // A device keeps the first list that it is given.
    void InitQualityConfig(const std::string& padCode, std::string_view json);
    std::optional<QualityList> GetQualityConfig(const std::string& padCode) const;

    void SetFirstWebRtc(bool firstWebRtc);

    // What to try for a new connection: the device's transports in order. The display, which may be null, must stay
    // until the players are stopped or given another.
    ConnectPlan PlanConnect(const PlayPadInfo& pad, int userType, VideoDisplay* display) const;
    // What to try after losing a connection: the transport that is left, if there is one.
    ConnectPlan PlanNextCode(const PlayPadInfo& pad, TransportType lost, VideoDisplay* display) const;
    // Whether `PlanNextCode` has an endpoint to try.
    bool HasConnectInfo(const std::string& padCode, TransportType lost) const;
    // Whether an address is still among the device's endpoints of a transport.
    bool HasControlAddr(const std::string& padCode, std::string_view address, TransportType transport) const;

    static std::string GetDisconnectMessage(int code);

private:
    const DeviceEndpoints& EndpointsOf(const std::string& padCode) const;
    ConnectPlan Plan(std::span<const TransportType> transports, const PlayPadInfo& pad, int userType,
                     VideoDisplay* display) const;

    std::map<std::string, DeviceEndpoints> m_endpoints;
    std::map<std::string, QualityList> m_qualities;
    bool m_firstWebRtc = false;
};

} // namespace playkit

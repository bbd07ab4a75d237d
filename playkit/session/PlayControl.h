// Knows how each device can be reached, and turns that into a started player. UI thread only.
#pragma once

#include "base/Singleton.h"
#include "session/PlayPadInfo.h"
#include "session/YunPlayer.h"

#include <map>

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

    // Tries the device's transports in order; null when none can be reached. The outcome of the login arrives through
    // `WndBridge`. The display, which may be null, must stay until the player is stopped or given another.
    std::shared_ptr<YunPlayer> Connect(const PlayPadInfo& pad, int userType, VideoDisplay* display) const;
    // Tries the transport that is left after losing a connection; null when there is none or it cannot be reached.
    std::shared_ptr<YunPlayer> ConnectNextCode(const PlayPadInfo& pad, TransportType lost, VideoDisplay* display) const;
    // Whether `ConnectNextCode` has an endpoint to try.
    bool HasConnectInfo(const std::string& padCode, TransportType lost) const;
    // Whether an address is still among the device's endpoints of a transport.
    bool HasControlAddr(const std::string& padCode, std::string_view address, TransportType transport) const;

    static std::string GetDisconnectMessage(int code);

private:
    const DeviceEndpoints& EndpointsOf(const std::string& padCode) const;
    std::shared_ptr<YunPlayer> ConnectOver(TransportType transport, const PlayPadInfo& pad, int userType,
                                           VideoDisplay* display) const;

    std::map<std::string, DeviceEndpoints> m_endpoints;
    std::map<std::string, QualityList> m_qualities;
    bool m_firstWebRtc = false;
};

} // namespace playkit

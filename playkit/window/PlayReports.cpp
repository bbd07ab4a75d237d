/*
 * Sends the stream report and the picture quality report to the host as JSON. The stream report is
 * settled by whichever comes first: a call from the window, or the deadline that the constructor
 * starts. The quality report has no such limit and goes out on each call.
 */
#include "window/PlayReports.h"

#include "base/Time.h"
#include "session/DataManager.h"

#include <wininet.h>

namespace playkit {
namespace {

// The service expects the member, but a session id is a secret, and unsent events wait in a file.
constexpr const char* kWithheldSession = "";

constexpr std::chrono::seconds kStreamDeadline{6};

const char* NetworkType() {
    constexpr std::pair<DWORD, const char*> kTypes[] = {
        {INTERNET_CONNECTION_MODEM, "RAS拨号上网(Modem)"},
        {INTERNET_CONNECTION_LAN, "局域网上网(LAN)"},
        {INTERNET_CONNECTION_PROXY, "代理上网(Proxy)"},
    };
    DWORD flags = 0;
    InternetGetConnectedState(&flags, 0);
    // Several flags can be set at once, and the first match in the table wins: LAN together with
    // proxy is reported as LAN. With none of the three set, the text for an unknown type is given.
    for (const auto& [flag, name] : kTypes) {
        if (flags & flag)
            return name;
    }
    return "未知类型(Unknow)";
}

} // namespace

PlayReports::PlayReports(const PlayState& state, PlayHost& host) : m_state(state), m_host(host) {
    m_streamDeadline.Start(kStreamDeadline, [this] { ReportStream(false); });
}

void PlayReports::ReportStream(bool ok) {
    // The exchange sets the flag and tests its old value in one step. If the picture comes after
    // two seconds, success is reported and the deadline stopped; the failure that the closing
    // window reports later ends here.
    if (std::exchange(m_streamReported, true))
        return;
    m_streamDeadline.Stop();
    m_host.Report("app_player_stream", base::JsonObject({
                                           {"cost_time", CommonUtil::GetTimeStampMs() - m_state.startTime},
                                           {"padId", m_state.pad.padId},
                                           {"strat_time", m_state.startTime},
                                           {"type", m_state.firstWebRtc ? "P2P" : "TCP"},
                                           {"status", ok ? "true" : "false"},
                                           {"sessionId", kWithheldSession},
                                       }));
}

void PlayReports::ReportPicQuality(int level) {
    // Read at the time of the call, so the report names the user whom the latest parameters
    // stored.
    const PlayUser& user = DataManager::instance().User();
    m_host.Report("PicQualityAndControlMode", base::JsonObject({
                                                  {"sessionId", kWithheldSession},
                                                  {"userId", std::to_string(user.nUserId)},
                                                  {"pictureQuality", std::to_string(level)},
                                                  {"controlMode", "2"},
                                                  {"strDeviceID", m_state.pad.padCode},
                                                  {"networkType", NetworkType()},
                                              }));
}

} // namespace playkit

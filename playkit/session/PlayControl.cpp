#include "session/PlayControl.h"

#include "base/Json.h"
#include "base/Log.h"
#include "player/ErrorTexts.h"
#include "session/DataManager.h"

#include <algorithm>

namespace playkit {
namespace {

// The entries of an array, or the members of an object.
template <class Entry>
std::vector<Entry> ReadList(const Json::Value& list) {
    std::vector<Entry> entries;
    for (const Json::Value& element : list) {
        if (Entry entry; base::ReadJson(element, entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<Json::Value> Parse(std::string_view text) {
    TS_LOG_DEBUG("controlList:%s", std::string(text).c_str());
    auto json = base::ParseJson(text);
    if (!json)
        TS_LOG_ERROR("pares failed %s\n", std::string(text).c_str());
    return json;
}

player::Login LoginFor(const PlayPadInfo& pad) {
    const PlayUser& user = DataManager::instance().User();
    return {user.nUserId, pad.IsPaas() ? pad.sessionId : user.strSessionId};
}

} // namespace

void PlayControl::InitControlList(const std::string& padCode, std::string_view json) {
    // Not logged, since the object may hold a session besides the lists.
    if (const auto lists = base::ParseJson(json); lists && lists->isObject()) {
        m_endpoints[padCode] = {ReadList<ControlEndpoint>((*lists)["controlList"]),
                                ReadList<P2pEndpoint>((*lists)["p2pControlList"])};
    }
}

void PlayControl::AddControl(const std::string& padCode, std::string_view json) {
    m_endpoints[padCode].controlList = ReadList<ControlEndpoint>(Parse(json).value_or(Json::nullValue));
}

void PlayControl::AddP2pInfo(const std::string& padCode, std::string_view json) {
    m_endpoints[padCode].p2pControlList = ReadList<P2pEndpoint>(Parse(json).value_or(Json::nullValue));
}

void PlayControl::InitQualityConfig(const std::string& padCode, std::string_view json) {
    if (const auto list = base::ParseJson(json))
        m_qualities.emplace(padCode, ReadList<QualityEntry>(*list));
}

std::optional<QualityList> PlayControl::GetQualityConfig(const std::string& padCode) const {
    const auto found = m_qualities.find(padCode);
    return found == m_qualities.end() ? std::nullopt : std::optional(found->second);
}

void PlayControl::SetFirstWebRtc(bool firstWebRtc) {
    TS_LOG_ERROR("SetFirstWebRtc:%d", firstWebRtc);
    m_firstWebRtc = firstWebRtc;
}

ConnectPlan PlayControl::PlanConnect(const PlayPadInfo& pad, int userType, VideoDisplay* display) const {
    const player::TransportPolicy policy{pad.isSupportP2p, m_firstWebRtc, DataManager::instance().syncMode};
    return Plan(player::TransportOrder(policy), pad, userType, display);
}

ConnectPlan PlayControl::PlanNextCode(const PlayPadInfo& pad, TransportType lost, VideoDisplay* display) const {
    TS_LOG_DEBUG("ConnectNextCode");
    constexpr int kMainWindow = 0;
    const auto next = player::TransportAfterLoss(lost, m_firstWebRtc);
    if (!pad.isSupportP2p || !next)
        return {};
    return Plan(std::span(&*next, 1), pad, kMainWindow, display);
}

ConnectPlan PlayControl::Plan(std::span<const TransportType> transports, const PlayPadInfo& pad, int userType,
                              VideoDisplay* display) const {
    const int grade = base::ParseNumber(pad.padGrade).value_or(0);
    ConnectPlan plan{.endpoints = EndpointsOf(pad.padCode), .login = LoginFor(pad)};
    for (const TransportType transport : transports) {
        auto& candidate = plan.players.emplace_back(
            std::make_shared<YunPlayer>(pad.padCode, grade, userType, transport, GetQualityConfig(pad.padCode)));
        candidate->setDisplay(display);
    }
    return plan;
}

bool PlayControl::HasConnectInfo(const std::string& padCode, TransportType lost) const {
    const auto next = player::TransportAfterLoss(lost, m_firstWebRtc);
    return next && !player::RoutesOf(*next, EndpointsOf(padCode)).empty();
}

bool PlayControl::HasControlAddr(const std::string& padCode, std::string_view address, TransportType transport) const {
    const DeviceEndpoints& endpoints = EndpointsOf(padCode);
    if (transport == TransportType::ControlTcp)
        return std::ranges::count(endpoints.controlList, address, &ControlEndpoint::controlIp) > 0;
    const auto ip = transport == TransportType::P2pTcp ? &P2pEndpoint::remoteTcpIp : &P2pEndpoint::remoteWsIp;
    return std::ranges::count(endpoints.p2pControlList, address, ip) > 0;
}

std::string PlayControl::GetDisconnectMessage(int code) {
    return player::DisconnectText(code, player::UnknownRefusal::WithCode);
}

const DeviceEndpoints& PlayControl::EndpointsOf(const std::string& padCode) const {
    static const DeviceEndpoints kNone;
    const auto found = m_endpoints.find(padCode);
    return found == m_endpoints.end() ? kNone : found->second;
}

} // namespace playkit

#include "play/PlayRequestAdapter.h"

#include "base/Log.h"
#include "play/PlayParamsBuilder.h"
#include "play/PlayWindows.h"
#include "service/api/Pads.h"
#include "service/api/Play.h"

namespace to_viewer = channel::to_viewer;

namespace {

HWND WindowOf(const PlayWndRegistry& windows, const std::string& padCode) {
    const auto entry = windows.Find(padCode);
    return entry ? entry->window : nullptr;
}

std::string ResponseText(const std::string& replyText) {
    const auto reply = base::ParseJson(replyText);
    return reply ? base::WriteJson(base::JsonMember(*reply, "response")) : replyText;
}

} // namespace

PlayRequestAdapter::Reply::Reply(const PlayWndRegistry& windows, std::string padCode)
    : m_windows(&windows), m_padCode(std::move(padCode)), m_asking(WindowOf(windows, m_padCode)) {}

bool PlayRequestAdapter::Reply::StillAsks() const {
    return WindowOf(*m_windows, m_padCode) == m_asking;
}

void PlayRequestAdapter::Reply::operator()(const to_viewer::Any& message) const {
    if (StillAsks())
        m_windows->Send(m_padCode, message);
}

void PlayRequestAdapter::Reply::ShowFailure(const ServiceResult& result) const {
    if (!result.Ok() && !result.IsForPage() && StillAsks())
        play_window::ShowTipBox(m_asking, result.message);
}

void PlayRequestAdapter::ReqKeyMappingList(const PadInfo& pad) {
    api::RequestKeyMappingList(pad.userPadId)
        .Send(m_lifetime, [reply = ReplyTo(pad.padCode)](const ServiceResult& result) {
            // A device without keys is answered "[]"; no text at all is a list that could not be had.
            reply(to_viewer::ListKeyMapping{result.Ok() ? ResponseText(result.replyText) : std::string()});
            reply.ShowFailure(result);
        });
}

void PlayRequestAdapter::ReqSaveKeyMapping(const PadInfo& pad, const std::vector<int>& userPadIds,
                                           const std::string& keysJson) {
    api::RequestSaveKeyMapping(userPadIds, keysJson)
        .Send(m_lifetime, [reply = ReplyTo(pad.padCode)](const ServiceResult& result) {
            reply(to_viewer::SaveKeyMapping{result.code});
            reply.ShowFailure(result);
        });
}

void PlayRequestAdapter::ReqGetPadInfo(const PadInfo& pad, bool controlList) {
    const auto answer = [pad, send = ReplyTo(pad.padCode)](const ServiceResult& reply) {
        if (!reply.Ok())
            TS_LOG_ERROR("ERROR :%s", reply.message.c_str());
        // A code that ends the session is told by the main window: the play window's box would lie on top of it.
        const std::string result = reply.Ok()          ? GetConnectInfoJson(pad.padId)
                                   : reply.IsForPage() ? std::string()
                                                       : reply.message;
        const Json::Value info = base::JsonObject({{"code", reply.code}, {"result", result}});
        send(to_viewer::PadInfo{base::WriteJson(info)});
    };
    if (controlList)
        api::RequestFindPadInfo(pad.userPadId).OnPool(ServicePool::Second).Send(m_lifetime, answer);
    else
        api::RequestP2pInfo({pad.padId}).Send(m_lifetime, answer);
}

void PlayRequestAdapter::ReqRefreshSession(const PadInfo& pad) {
    const auto answer = [pad, send = ReplyTo(pad.padCode)] {
        send(to_viewer::ApassSessionIdInfo{GetConnectInfoJson(pad.padId)});
    };
    if (!pad.IsPaas()) {
        TS_LOG_ERROR("no session to refresh: %s comes from \"%s\"", pad.padCode.c_str(), pad.controlSource.c_str());
        return answer();
    }
    api::RequestRefreshPaasSessionId({{pad.padId, pad.sessionId}})
        .OnPool(ServicePool::Second)
        .Send(m_lifetime, [answer](const ServiceResult&) { answer(); });
}

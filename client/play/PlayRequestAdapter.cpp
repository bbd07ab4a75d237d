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

std::function<void(const to_viewer::Any&)> PlayRequestAdapter::ReplyTo(const std::string& padCode) const {
    return [this, padCode, asking = WindowOf(m_windows, padCode)](const to_viewer::Any& message) {
        if (WindowOf(m_windows, padCode) == asking)
            m_windows.Send(padCode, message);
    };
}

void PlayRequestAdapter::ReqKeyMappingList(const PadInfo& pad) {
    api::RequestKeyMappingList(pad.userPadId).Send(m_lifetime, [this, pad](const ServiceResult& reply) {
        m_windows.Send(pad.padCode, to_viewer::ListKeyMapping{ResponseText(reply.replyText)});
        ShowFailure(pad.padCode, reply);
    });
}

void PlayRequestAdapter::ReqSaveKeyMapping(const PadInfo& pad, const std::vector<int>& userPadIds,
                                           const std::string& keysJson) {
    api::RequestSaveKeyMapping(userPadIds, keysJson).Send(m_lifetime, [this, pad](const ServiceResult& reply) {
        m_windows.Send(pad.padCode, to_viewer::SaveKeyMapping{reply.code});
        ShowFailure(pad.padCode, reply);
    });
}

void PlayRequestAdapter::ReqGetPadInfo(const PadInfo& pad, bool controlList) {
    const auto answer = [pad, send = ReplyTo(pad.padCode)](const ServiceResult& reply) {
        if (!reply.Ok())
            TS_LOG_ERROR("ERROR :%s", reply.message.c_str());
        const Json::Value info = base::JsonObject(
            {{"code", reply.code}, {"result", reply.Ok() ? GetConnectInfoJson(pad.padId) : reply.message}});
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

void PlayRequestAdapter::ShowFailure(const std::string& padCode, const ServiceResult& result) const {
    if (const auto entry = m_windows.Find(padCode); entry && !result.Ok() && !result.IsForPage())
        play_window::ShowTipBox(entry->window, result.message);
}

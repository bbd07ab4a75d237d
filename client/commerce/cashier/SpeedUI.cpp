#include "commerce/cashier/SpeedUI.h"

#include "base/Log.h"
#include "base/Process.h"
#include "base/Time.h"
#include "commerce/cashier/PageCalls.h"
#include "commerce/cashier/ShopRules.h"
#include "service/CommonDataHelper.h"
#include "service/api/Shop.h"
#include "shell/TimedNote.h"
#include "shell/Tips.h"
#include "shell/WindowMessages.h"
#include "telemetry/MainReport.h"

namespace {

constexpr char kMetricModule[] = "Zod_Pay";
constexpr TimedNote::Look kClaimedNote{"SpeedUI/SpeedFreeSuccessUI.xml", "SpeedFreeSuccessUI", 52};

void PushMetric(const char* step, int code, const std::string& text) {
    MainReport::instance().PushMetric(kMetricModule, step, code, text);
}

} // namespace

SpeedUI::SpeedUI()
    : UControlBase("SpeedUI/SpeedUI.xml"),
      m_web(*Find<control_ex::CUrlViewUI>("speed_webview"), "speed",
            {{"toCashierPageSpeedBuyNew", [this](const std::string&) { Post(WM_PC_GOTO_SPEED_CASHIER); }},
             {"toCashierPageBuyNew", [this](const std::string&) { Post(WM_PC_GOTO_CASHIER); }},
             {"speedAdItemClick", [this](const std::string& argument) { OnAdvert(argument); }}}) {}

void SpeedUI::InitPage() {
    m_owner = GetPaintWindow();
    m_web.SetOwner(m_owner);
}

void SpeedUI::ShowCefWebView(bool show, bool askService, bool reload, const std::string& url) {
    m_wanted = show;
    if (!show)
        return m_web.Hide();
    if (url.empty()) {
        TS_LOG_ERROR("url is null");
        return;
    }
    reload = reload || !m_web.Url().empty();
    if (QueryFreePackage(askService, reload))
        m_web.Show(url, reload);
    else
        m_pendingUrl = url;
}

void SpeedUI::ResetState() {
    m_freePackageDone = false;
    m_lastQueryMs = 0;
    m_pendingUrl.clear();
    // The question may never be answered: a switch of accounts drops what the service has not yet delivered.
    m_query.Renew();
    if (std::exchange(m_querying, false))
        Post(WM_PC_SHOW_WAITING, 0);
}

bool SpeedUI::QueryFreePackage(bool askService, bool reload) {
    if (m_freePackageDone)
        return true;
    const int64_t now = CommonUtil::GetTimeStampMs();
    if (!askService && now - m_lastQueryMs < kQueryPause.count())
        return true;
    m_lastQueryMs = now;
    if (m_querying)
        return true;
    m_querying = true;
    Post(WM_PC_SHOW_WAITING, 1);
    api::RequestFindFreeAccelerator().Send(
        m_query, [this, reload, asked = SessionMark()](const Reply<SpeedFreePackageInfo>& reply) {
            OnFreePackage(reply, asked, reload);
        });
    return false;
}

void SpeedUI::OnFreePackage(const Reply<SpeedFreePackageInfo>& reply, const SessionMark& asked, bool reload) {
    if (!asked.StillCurrent()) {
        // The next account's page asks for its own package when it is shown.
        m_lastQueryMs = 0;
        return EndQuery(reload);
    }
    if (!reply.Ok()) {
        PushMetric("speed_get_free_package", reply.code, reply.message);
        // The page shows all the same: the free package is only an extra.
        return EndQuery(reload);
    }
    if (reply->acceleratorTime <= 0 || reply->receiveStatus == 0) {
        m_freePackageDone = true;
        return EndQuery(reload);
    }
    api::RequestReceiveFreeAccelerator().Send(
        m_query, [this, reload, asked, minutes = reply->acceleratorTime](const Reply<>& claim) {
            OnClaimed(claim, asked, minutes, reload);
        });
}

void SpeedUI::OnClaimed(const Reply<>& reply, const SessionMark& asked, int minutes, bool reload) {
    EndQuery(reload);
    if (!asked.StillCurrent()) {
        m_lastQueryMs = 0;
        return;
    }
    if (reply.Ok()) {
        m_freePackageDone = true;
        Post(WM_PC_FREE_SPEED_RECEIVED, static_cast<WPARAM>(minutes));
        Post(WM_PC_FREE_SPEED_POP_CLOSED, 1);
    } else if (reply.code > 0) {
        ShowTip(m_owner, base::Format("领取加速包失败,%d", reply.code) + reply.message);
    } else {
        PushMetric("speed_recevie_free_package", reply.code, reply.message);
        Post(WM_PC_FREE_SPEED_POP_CLOSED, 0);
    }
}

void SpeedUI::EndQuery(bool reload) {
    m_querying = false;
    Post(WM_PC_FREE_SPEED_CLAIMED, reload ? 1 : 0);
}

void SpeedUI::MesssageHandle(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_PC_FREE_SPEED_CLAIMED) {
        Post(WM_PC_SHOW_WAITING, 0);
        ShowPage(wParam == 1);
    } else if (message == WM_PC_FREE_SPEED_RECEIVED) {
        TimedNote(m_owner, kClaimedNote, shop::FreeSpeedText(static_cast<int>(wParam))).DoModal();
    }
}

void SpeedUI::ShowPage(bool reload) {
    // The user has gone to another page meanwhile.
    if (!m_wanted)
        return;
    if (!m_pendingUrl.empty())
        m_web.Show(std::exchange(m_pendingUrl, {}), reload);
    else if (!m_web.Url().empty())
        m_web.Show(m_web.Url(), reload);
}

void SpeedUI::OnAdvert(const std::string& argument) const {
    if (argument.empty())
        return;
    const std::optional<shop::AdvertTarget> target = shop::ReadAdvert(argument);
    if (!target)
        return PushMetric("speedAdItemClick", -1, "the advert is no JSON object");
    if (!target->webLink.empty())
        base::OpenLink(CommonDataHelper::AppendH5Msg(target->webLink));
    else if (target->message)
        Post(target->message);
}

void SpeedUI::Post(UINT message, WPARAM wParam) const {
    PostMessageW(m_owner, message, wParam, 0);
}

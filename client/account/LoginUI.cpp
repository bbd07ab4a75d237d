#include "account/LoginUI.h"

#include "service/ConfigThread.h"
#include "service/Endpoints.h"
#include "service/LoginUtil.h"
#include "service/PadPrepareThread.h"
#include "service/api/Config.h"
#include "service/api/Startup.h"
#include "shell/MsgBoxes.h"
#include "shell/ResetPasswordHelper.h"
#include "telemetry/Report.h"
#include "telemetry/ReportHelper.h"

namespace {

constexpr std::chrono::milliseconds kAutoLoginDelay{500};

LoginParams TokenLoginOf(const LocalUserInfo& saved) {
    const std::string& opid = saved.nLoginType == LoginKind::Baidu ? saved.openId : saved.Password;
    return {saved.Account, TokenProof{saved.Account, opid, saved.nLoginType},
            SaveChoices{saved.SavePassword, saved.AutoLogin}};
}

} // namespace

void CLoginUI::InitWnd() {
    m_panel.emplace(*this, static_cast<Host&>(*this), LoginRole::Page, m_outside);
    Find("min_btn")->OnClick([this] { ::ShowWindow(GetHWND(), SW_MINIMIZE); });
    Find("close_btn")->OnClick(QuitProgram);

    CServiceDataManage::instance().Init();
    api::RequestLoginConfigs().Send();
    api::RequestLoginAd().Send();
    PadPrepareThread::instance().Start();
}

void CLoginUI::OnShowPage(ShowReason reason) {
    m_panel->Open(LoginUtil::GetLoginType());
    // An automatic login starts the configuration thread when it ends, and has the connection to itself until then.
    if (reason == ShowReason::Normal && m_panel->Form().WantsAutoLogin())
        m_autoLoginDelay.Start(kAutoLoginDelay, [this] { LogInAutomatically(); });
    else
        ConfigThread::instance().Start();
}

void CLoginUI::LogInAutomatically() {
    const std::vector<LocalUserInfo>& saved = m_panel->Form().SavedList();
    if (!saved.empty() && m_panel->Form().WantsAutoLogin()) {
        ReportHelper::instance().MarkLoginShow();
        // The account form holds the saved digest already.
        const bool byToken = m_panel->Tab() == LoginTab::Phone || saved.front().nLoginType != LoginKind::Own;
        m_loginIsAutomatic = byToken ? m_panel->DoLogin(TokenLoginOf(saved.front())) : m_panel->DoLogin();
    }
    if (!m_loginIsAutomatic)
        ConfigThread::instance().Start();
}

LRESULT CLoginUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_panel)
        m_panel->HandleMessage(message, wParam);
    return CPageBaseUI::HandleMessage(message, wParam, lParam);
}

void CLoginUI::OperateServiceEvent(OPERATION_DATA& record) {
    if (record.Is(endpoint::kLoginAd))
        return;
    if (record.code == result_code::kSessionExpired && TakeSessionExpiredNotice())
        ShowMsgBox(GetHWND(), "登录状态失效, 请重新登陆!");
    if (!record.IsMaintenance())
        return;

    m_panel->ReportMaintenance(record);
    // Every request in flight brings the same news.
    if (std::exchange(m_showsMaintenance, true))
        return;
    ShowMaintainMsgBox(GetHWND(), record.notice);
    m_showsMaintenance = false;
}

void CLoginUI::OnLoginOutcome(LoginOutcome outcome) {
    if (outcome == LoginOutcome::LoggedIn)
        return ReportHelper::instance().SetEnabled(m_loginIsAutomatic);
    m_loginIsAutomatic = false;
    ConfigThread::instance().Start();
}

void CLoginUI::OnLoginComplete(bool phoneWasBound) {
    if (!phoneWasBound) {
        const OutsideProvider* provider = m_loginIsAutomatic ? nullptr : FindProvider(m_panel->LastKind());
        const char* const form = m_panel->Tab() == LoginTab::Phone ? "code" : "psw";
        const std::string method = provider ? provider->method : form;
        util::Report::instance().ReportStatInfo("logintype_report", m_loginIsAutomatic ? method + ",auto" : method);
    }
    CPageManage::instance().ShowPage(PageId::Main);
}

#include "commerce/cashier/H5BuyControlUI.h"

#include "base/Log.h"
#include "base/Process.h"
#include "commerce/cashier/PageCalls.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "shell/WindowMessages.h"

H5BuyControlUI::H5BuyControlUI()
    : UControlBase("BuyPopUI/H5PayUI.xml"),
      m_web(*Find<control_ex::CUrlViewUI>("webview"), "cashier",
            {{"aliPay", [this](const std::string& argument) { OpenPayPage(argument); }},
             {"unionPay", [this](const std::string& argument) { OpenPayPage(argument); }},
             {"redirectToPadListPage", [this](const std::string&) { PostToOwner(WM_PC_CASHIER_TO_PAD_LIST); }},
             {"redirectToCustomerServe", [](const std::string&) { CommonDataHelper::OpenKeFu(); }},
             {"webPaySuccess", [this](const std::string&) { PostToOwner(WM_PC_CASHIER_PAY_SUCCESS); }},
             // The cashier found the session over.
             {"pcLogout", [this](const std::string&) { PostToOwner(WM_PC_EXIT_PROGRAM, 1); }},
             {"cashierOnMounted", [this](const std::string&) { m_web.FlushPendingCalls(); }},
             {"webAppOnMounted", [](const std::string&) { TS_LOG_INFO("the cashier has loaded"); }},
             {"toSpeedPage", [this](const std::string&) { PostToOwner(WM_PC_SHOW_SPEED_PAGE); }}}) {}

void H5BuyControlUI::InitPage() {
    m_owner = GetPaintWindow();
    m_web.SetOwner(m_owner);
}

void H5BuyControlUI::ShowCefWebView(bool show, const std::string& url) {
    if (show)
        m_web.Show(url);
    else
        m_web.Hide();
}

bool H5BuyControlUI::NeedRefresh() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const Account now{user.userId, user.sessionId};
    const bool first = !m_seenAccount;
    const bool changed = !first && (*m_seenAccount != now || !user.IsLoggedIn());
    m_seenAccount = now;
    return first || changed;
}

void H5BuyControlUI::CallJsFunction(const std::string& name, const std::string& argument) const {
    m_web.CallJsFunction(name, argument);
}

void H5BuyControlUI::AddPendingJsCall(const std::string& name, const std::string& argument) {
    m_web.AddPendingJsCall(name, argument);
}

void H5BuyControlUI::LeaveAccount() {
    m_web.Unload();
}

void H5BuyControlUI::PostToOwner(UINT message, WPARAM wParam) const {
    PostMessageW(m_owner, message, wParam, 0);
}

void H5BuyControlUI::OpenPayPage(const std::string& argument) const {
    const std::string url = CommonDataHelper::GetPayTransferUrl(shop::ReadPayInfo(argument));
    if (url.empty() || !base::OpenLink(url))
        TS_LOG_ERROR("error: the payment has no page to open");
}

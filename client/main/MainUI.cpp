#include "main/MainUI.h"

#include "base/Faults.h"
#include "main/MainComponents.h"
#include "main/SitePages.h"
#include "telemetry/ReportHelper.h"

CMainUI::CMainUI() : CPageBaseUI(PageId::Main) {}

CMainUI::~CMainUI() = default;

template <class Page>
Page* CMainUI::HostPage(std::string_view container, const std::function<std::unique_ptr<Page>()>& make) {
    try {
        return make ? AdoptChildControl(container, make()) : nullptr;
    } catch (const ui::LayoutError&) {
        base::ReportCaughtException("a page is left out");
        return nullptr;
    }
}

void CMainUI::InitWnd() {
    // The system snaps only such a window to the screen's edges.
    SetWindowLongW(GetHWND(), GWL_STYLE, GetWindowLongW(GetHWND(), GWL_STYLE) | WS_MAXIMIZEBOX);
    // While a page waits, the side bar stays usable: the user can go elsewhere or log out.
    MoveWaiting({Find("vlay_left_bar")->GetFixedWidth(), GetAttributes().caption.bottom, 0, 0});
    m_main = std::make_unique<MainComponents>(*this);
    BindMainButtons(*m_main);

    MainParts& parts = m_main->parts;
    parts.padCenter = HostPage("vlay_center_pad", parts.features.padCenter);
    parts.speed = HostPage("vlay_center_speed", parts.features.speed);
    parts.buy = HostPage("vlay_center_buy_new", parts.features.buy);
    parts.activation = HostPage("vlay_activation_in_code", parts.features.activation);
    parts.cloudDisk = HostPage("vlay_cloud_disk", parts.features.cloudDisk);
}

void CMainUI::OnShowPage(ShowReason) {
    ReportHelper::instance().ReportLaunchTimes();
    m_main->session.Start();
}

bool CMainUI::PrepareSwitchAccount() {
    return m_main->session.PrepareSwitchAccount();
}

void CMainUI::ReloadForNewAccount() {
    m_main->session.ReloadForNewAccount();
}

void CMainUI::StartTimers() {
    m_main->session.SetRunning(true);
}

void CMainUI::ResetToPadPage() {
    m_main->navigator.ResetToPadPage();
}

void CMainUI::Notify(const ui::TNotifyUI& notification) {
    // Any page may have this link.
    if (notification.Is(ui::NotifyType::Click, "btn_doc_sysnc"))
        OpenHelpPage();
    CPageBaseUI::Notify(notification);
}

LRESULT CMainUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const base::LifetimeToken open = Token();
    const bool wasOpen = open.Alive();
    if (m_main && (RouteMainMessage(*m_main, message, wParam, lParam) || (wasOpen && !open.Alive())))
        return 0;
    return CPageBaseUI::HandleMessage(message, wParam, lParam);
}

void CMainUI::OperateServiceEvent(OPERATION_DATA& record) {
    RouteMainReply(*m_main, record);
}

CMainUI* GetMainUI() {
    return CPageManage::instance().GetPageAs<CMainUI>(PageId::Main);
}

#include "notices/NoticeUI.h"

#include "service/api/Config.h"

namespace {

constexpr std::chrono::seconds kDefaultMessageInterval = std::chrono::hours(1);
// However often the service would have it.
constexpr std::chrono::seconds kShortestMessageInterval = std::chrono::minutes(1);
constexpr std::chrono::seconds kOtherInterval = std::chrono::minutes(1);

struct Tab {
    const char* option;
    const char* dot;
};

// By kind.
constexpr std::array<Tab, kNoticeKinds.size()> kTabs{{
    {"option_msg", "label_remind_msg"},
    {"option_notice", "label_remind_notice"},
    {"option_activity", "label_remind_activity"},
}};

} // namespace

CNoticeUI::CNoticeUI(HWND mainWindow, NoticeViewObserver& observer)
    : WindowBaseUI(mainWindow, "Notices/NoticeUI.xml", "NoticeUI"),
      m_observer(observer),
      m_messageInterval(kDefaultMessageInterval) {
    SetWindowTitle("消息中心");
    CreateWnd();
}

void CNoticeUI::InitWnd() {
    m_lists = Find<ui::CTabLayoutUI>("tab_notice");
    m_details = Find<ui::CTabLayoutUI>("view_layout");
    Find("btn_close")->OnClick([this] { Hide(); });
    const NoticeItemView::Hooks hooks{
        .isShown = [this] { return IsWindowVisible(GetHWND()) != FALSE; },
        .loaded = [this](NoticeKind kind) { OnLoaded(kind); },
        .failed = [this](NoticeKind kind) { OnFailed(kind); },
        .read = [this] { m_observer.UpdateUnreadBadge(); },
    };
    for (const NoticeKind kind : kNoticeKinds) {
        const Tab& tab = kTabs[static_cast<size_t>(kind)];
        auto* detail = AddChildControl<NoticeDetailView>("view_layout", GetParentWnd());
        m_pages[static_cast<size_t>(kind)] =
            AddChildControl<NoticeItemView>("tab_notice", kind, *detail, *Find(tab.dot), hooks);
        Find(tab.option)->OnClick([this, kind] { SelectKind(kind); });
    }
}

void CNoticeUI::StartAccount() {
    m_account.Renew();
    m_noticesSettled = false;
    for (NoticeItemView* page : m_pages)
        page->Refresh();
    RequestInterval();
}

void CNoticeUI::LeaveAccount() {
    Hide();
    StopTimers();
    m_account.Renew();
    m_messageTimerWanted = m_otherTimerWanted = false;
    m_messageInterval = kDefaultMessageInterval;
    for (NoticeItemView* page : m_pages)
        page->SetNeedUpdate();
    Find(kTabs[0].option)->SetSelected(true);
    SelectKind(NoticeKind::Messages);
}

void CNoticeUI::StopTimers() {
    m_running = false;
    m_messageTimer.Stop();
    m_otherTimer.Stop();
}

void CNoticeUI::RestartTimers() {
    m_running = true;
    if (m_messageTimerWanted)
        StartMessageTimer();
    if (m_otherTimerWanted)
        StartOtherTimer();
}

void CNoticeUI::ShowNotice() {
    // Over the main window, wherever that has gone since.
    if (!IsWindowVisible(GetHWND()))
        CenterWindow();
    EnableWindow(GetParentWnd(), FALSE);
    ShowWnd(true);
    SelectKind(static_cast<NoticeKind>(std::clamp(m_lists->GetCurSel(), 0, 2)));
}

void CNoticeUI::Hide() {
    // The main window may be disabled by another window, such as the one that switches accounts.
    if (!IsWindowVisible(GetHWND()))
        return;
    // First, so that the main window takes the focus back.
    EnableWindow(GetParentWnd(), TRUE);
    ShowWnd(false);
}

int CNoticeUI::GetUnreadCount() const {
    int unread = 0;
    for (const NoticeItemView* page : m_pages)
        unread += page->GetUnreadCount();
    return unread;
}

std::vector<SystemNoticeInfo> CNoticeUI::CollectPopupNotices() const {
    return Page(NoticeKind::Notices).CollectPopupNotices();
}

void CNoticeUI::RefreshMessages() {
    if (MayReload())
        Page(NoticeKind::Messages).Refresh();
}

void CNoticeUI::SelectKind(NoticeKind kind) {
    const int index = static_cast<int>(kind);
    m_lists->SelectItem(index);
    m_details->SelectItem(index);
    Page(kind).UpdateRemind();
}

void CNoticeUI::OnLoaded(NoticeKind kind) {
    if (kind == NoticeKind::Notices) {
        m_noticesSettled = true;
        m_otherTimerWanted = true;
        if (m_running)
            StartOtherTimer();
        m_observer.ContinueAfterAdvert(false);
    } else {
        m_observer.UpdateUnreadBadge();
    }
}

void CNoticeUI::OnFailed(NoticeKind kind) {
    // The pop-ups after the login wait for the first answer about the notices, whatever it is.
    if (kind == NoticeKind::Notices && !std::exchange(m_noticesSettled, true))
        m_observer.ContinueAfterAdvert(false);
}

void CNoticeUI::RequestInterval() {
    api::RequestConfigs({api::kMessageListIntervalCode})
        .OnPool(ServicePool::Second)
        .Send(m_account.Token(), [this](const Reply<std::vector<ConfigItem>>& reply) {
            for (const ConfigItem& item : reply.value) {
                const std::optional<int> seconds = base::ParseNumber<int>(item.configValue);
                if (item.configCode == api::kMessageListIntervalCode && seconds && *seconds > 0)
                    m_messageInterval = std::max(std::chrono::seconds(*seconds), kShortestMessageInterval);
            }
            // Whatever the answer, the messages reload from now on.
            m_messageTimerWanted = true;
            if (m_running)
                StartMessageTimer();
        });
}

void CNoticeUI::StartMessageTimer() {
    m_messageTimer.Start(m_messageInterval, [this] {
        RefreshMessages();
        StartMessageTimer();
    });
}

void CNoticeUI::StartOtherTimer() {
    m_otherTimer.Start(kOtherInterval, [this] {
        if (MayReload()) {
            Page(NoticeKind::Notices).Refresh();
            Page(NoticeKind::Activities).Refresh();
        }
        StartOtherTimer();
    });
}

bool CNoticeUI::MayReload() const {
    const HWND main = GetParentWnd();
    return !IsWindowVisible(GetHWND()) && IsWindowVisible(main) && !IsIconic(main);
}

LRESULT CNoticeUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The user only ever hides the window.
    const bool closeKey =
        (message == WM_SYSKEYDOWN && wParam == VK_F4) || (message == WM_KEYDOWN && wParam == VK_ESCAPE);
    if (closeKey || message == WM_CLOSE) {
        Hide();
        return 0;
    }
    return WindowBaseUI::HandleMessage(message, wParam, lParam);
}

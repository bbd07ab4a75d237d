#include "notices/NoticeCentre.h"

namespace {

NoticeCentre* g_current = nullptr;

} // namespace

NoticeCentre::NoticeCentre(HWND mainWindow, NoticeViewObserver& observer) : m_window(mainWindow, observer) {
    g_current = this;
}

NoticeCentre::~NoticeCentre() {
    if (g_current == this)
        g_current = nullptr;
}

NoticeCentre* NoticeCentre::Current() {
    return g_current;
}

void NoticeCentre::StartAccount() {
    m_window.StartAccount();
}

void NoticeCentre::LeaveAccount() {
    m_window.LeaveAccount();
}

void NoticeCentre::SetRunning(bool running) {
    running ? m_window.RestartTimers() : m_window.StopTimers();
}

void NoticeCentre::ShowNotices() {
    m_window.ShowNotice();
}

bool NoticeCentre::HasUnread() const {
    return m_window.GetUnreadCount() > 0;
}

void NoticeCentre::ReloadFirstPage() {
    m_window.RefreshMessages();
}

std::vector<SystemNoticeInfo> NoticeCentre::CollectPopupNotices() const {
    return m_window.CollectPopupNotices();
}

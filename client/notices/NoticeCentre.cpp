#include "notices/NoticeCentre.h"

#include "main/MainBridge.h"

namespace {

NoticeCentre* g_current = nullptr;

} // namespace

NoticeCentre::NoticeCentre(HWND mainWindow) : m_window(mainWindow, *this) {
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

void NoticeCentre::UpdateUnreadBadge() {
    MainBridge::instance().UpdateUnreadBadge();
}

void NoticeCentre::ContinueAfterAdvert(bool afterLogin) {
    MainBridge::instance().ContinueAfterAdvert(afterLogin);
}

// The notice centre as the main window hosts it: it follows the account, and keeps the main window's badge of
// unread entries in step through the observer. UI thread.
#pragma once

#include "notices/NoticeUI.h"

class NoticeCentre final {
public:
    NoticeCentre(HWND mainWindow, NoticeViewObserver& observer);
    ~NoticeCentre();

    // The one of the main window; null while there is none.
    static NoticeCentre* Current();

    void StartAccount();
    void LeaveAccount();
    void SetRunning(bool running);

    void ShowNotices();
    bool HasUnread() const;
    void ReloadFirstPage();

    std::vector<SystemNoticeInfo> CollectPopupNotices() const;
    CNoticeUI& Window() { return m_window; }

private:
    CNoticeUI m_window;
};

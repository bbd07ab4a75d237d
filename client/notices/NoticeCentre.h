// The notice centre as the main window hosts it: it follows the account, and keeps the main window's badge of
// unread entries in step. UI thread.
#pragma once

#include "main/Companions.h"
#include "notices/NoticeUI.h"

class NoticeCentre final : public NoticeCompanion, private NoticeViewObserver {
public:
    explicit NoticeCentre(HWND mainWindow);
    ~NoticeCentre() override;

    // The one of the main window; null while there is none.
    static NoticeCentre* Current();

    void StartAccount() override;
    void LeaveAccount() override;
    void SetRunning(bool running) override;

    void ShowNotices() override;
    bool HasUnread() const override;
    void ReloadFirstPage() override;

    std::vector<SystemNoticeInfo> CollectPopupNotices() const;
    CNoticeUI& Window() { return m_window; }

private:
    void UpdateUnreadBadge() override;
    void ContinueAfterAdvert(bool afterLogin) override;

    CNoticeUI m_window;
};

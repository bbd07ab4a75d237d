// The notice centre: a window with the lists of messages, notices and activities, which reload themselves in the
// background while it is hidden. It lives as long as the main window, which it disables while it shows. UI thread.
#pragma once

#include "base/UiTimer.h"
#include "notices/NoticeItemView.h"
#include "notices/NoticeViewObserver.h"
#include "shell/WindowBaseUI.h"

class CNoticeUI : public WindowBaseUI {
public:
    CNoticeUI(HWND mainWindow, NoticeViewObserver& observer);

    // Loads the lists, and from then on reloads them.
    void StartAccount();
    // Hides the window and forgets every entry.
    void LeaveAccount();
    void StopTimers();
    void RestartTimers();

    void ShowNotice();
    void Hide();
    int GetUnreadCount() const;
    std::vector<SystemNoticeInfo> CollectPopupNotices() const;
    // Reloads the messages unless the main window is out of sight.
    void RefreshMessages();

    NoticeItemView& Page(NoticeKind kind) const { return *m_pages.at(static_cast<size_t>(kind)); }
    std::chrono::seconds MessageInterval() const { return m_messageInterval; }

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SelectKind(NoticeKind kind);
    void OnLoaded(NoticeKind kind);
    void OnFailed(NoticeKind kind);
    void RequestInterval();
    void StartMessageTimer();
    void StartOtherTimer();
    // The lists reload neither under the user's eyes nor while the main window is out of sight.
    bool MayReload() const;

    NoticeViewObserver& m_observer;
    std::array<NoticeItemView*, kNoticeKinds.size()> m_pages{};
    ui::CTabLayoutUI* m_lists = nullptr;
    ui::CTabLayoutUI* m_details = nullptr;
    std::chrono::seconds m_messageInterval;
    // The messages reload once the interval is known; the notices and activities once the notices have loaded.
    base::UiTimer m_messageTimer;
    base::UiTimer m_otherTimer;
    bool m_messageTimerWanted = false;
    bool m_otherTimerWanted = false;
    bool m_running = false;
    // The notices of this account have loaded, or failed to, at least once.
    bool m_noticesSettled = false;
    base::Lifetime m_account;
};

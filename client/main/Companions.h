// What the main window asks of the features that live as long as it does. Each base class stands for its feature's
// absence: it does nothing and objects to nothing. UI thread.
#pragma once

#include "main/HostedPages.h"
#include "service/api/Home.h"

class Companion {
public:
    virtual ~Companion() = default;

    // When the window opens, and again with the new user after a switch of accounts.
    virtual void StartAccount() {}
    // After a switch the next user is logged in by now.
    virtual void LeaveAccount() {}
    // Background work pauses before a switch and when the session has ended.
    virtual void SetRunning(bool /*running*/) {}
    // Every message of the window, before the window itself.
    virtual void OnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
};

// The play windows, and the players inside the client.
class PlayCompanion : public Companion {
public:
    virtual void CloseAllWnd() {}
    virtual void CloseAllPlayers() {}
    virtual void ShowAllWnd(bool /*show*/) {}
    virtual void SetAllWndTopMost(bool /*topMost*/) {}
    // Must not wait for the players.
    virtual void KeepAlivePlayers() {}

    virtual int GetPlayWndCount() const { return 0; }
    virtual bool IsSyncPlaying() const { return false; }
    virtual bool IsMacroRunning() const { return false; }
    // By userPadId, the group's devices without the second window's; none outside synchronised play.
    virtual std::vector<int> GetGroupUserPadIds() const { return {}; }
};

// The icon in the notification area. It takes WM_PC_TRAY_ICON, the hot keys and the clipboard from OnMessage.
class TrayCompanion : public Companion {
public:
    // False when there is no icon afterwards.
    virtual bool ShowTrayIcon(bool /*show*/) { return false; }
};

// The pop-ups after a login. Those that show a window return when it has closed.
class PopupCompanion : public Companion {
public:
    virtual void SetCurrentPage(MainPage /*page*/) {}
    virtual void SetSpeedSwitch(bool /*on*/) {}
    virtual void ReportBuyPageAbTest() {}

    // None when nothing changed. False when the user refuses.
    virtual bool ShowUserProtocol(const UserProtocolList& /*agreements*/) { return true; }
    // Fills AccountData::adverts and answers with WM_PC_AD_LOADED.
    virtual void RequestHomeAd() {}
    // False while the pop-ups must not go on.
    virtual bool ShowHomeAd(const AdInfo& /*advert*/, bool /*forced*/) { return true; }
    // True once for each account: the series goes on after the first advert result only.
    virtual bool TakeAdvertTurn() { return true; }
    // The advert step is over (`afterLogin`), or the notice list has loaded or failed to (otherwise). The notices pop
    // up once both have happened, and outside the series only once that is complete. True when the series goes on
    // to the gift box now.
    virtual bool QueueNoticePopups(bool afterLogin) { return afterLogin; }
    // Answers with WM_PC_GIFT_BOX_DATA, whose wParam comes back here.
    virtual void RequestTreasureActivityInfo() {}
    virtual void OnGiftBoxData(WPARAM /*ticket*/) {}
    virtual void ShowFreeSpeed(int /*minutes*/, bool /*granted*/) {}
    virtual void ShowCloudDiskNotice(int /*padCount*/, const std::string& /*text*/) {}
    virtual void RequestExpiringPads() {}
};

class NoticeCompanion : public Companion {
public:
    virtual void ShowNotices() {}
    virtual bool HasUnread() const { return false; }
    virtual void ReloadFirstPage() {}
};

struct UploadTarget {
    std::string padCode;
    std::string padName;
    std::string uploadServer;
};

class UploadCompanion : public Companion {
public:
    // `startTime` may be empty.
    virtual void ShowUploads(const std::vector<UploadTarget>& /*targets*/, const std::string& /*startTime*/) {}
    // Asks when an upload is pending; false when the user keeps it.
    virtual bool IsTaskOver() { return true; }
    virtual void ResetUploadTasks() {}
};

// The devices marked as abnormal, and the windows that replace them.
class DeviceStateCompanion : public Companion {
public:
    virtual void ShowAndRefresh() {}
    virtual void RequestRenewPadList() {}
    virtual void ClearMarks() {}
    virtual void SaveMarks() {}
    virtual void FillMarkList() {}
    virtual void RemoveStateRow(const std::string& /*padCode*/) {}
    virtual void ReplaceSelectedPads(bool /*migrateApps*/) {}
};

// The small files that the client keeps for each account.
class RecordCompanion : public Companion {
public:
    virtual void StampExpireReminderDate() {}
};

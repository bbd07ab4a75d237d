// The records of one change, one row per device: the user narrows them to all records, the change or one device's
// history, sorts them by time, and restores or renews one device. Each answer goes back to the one-click window's
// history. UI thread.
#pragma once

#include "newdevice/ChangeLimiter.h"
#include "newdevice/LateChanges.h"
#include "newdevice/NewDeviceDetailItem.h"
#include "newdevice/NewDeviceDetailMenu.h"
#include "service/api/NewDevices.h"
#include "shell/WindowBaseUI.h"

#include <deque>

class NewDeviceDetailUINotify {
public:
    // A restore or renewal of one record was answered.
    virtual void OnDetailRecordChanged(const NewDeviceRecord& record) = 0;
    // A renewal's answer never came: what the phone now has is asked for again.
    virtual void OnDetailOutcomeUnknown() = 0;

protected:
    ~NewDeviceDetailUINotify() = default;
};

class NewDeviceDetailUI final : public XBaseUI, private NewDeviceDetailItemNofity {
public:
    // A renewal passes the user's limits and counts among the day's changes. Its answer, when it comes after the
    // window, goes to the late changes for the history at `historyPath`.
    NewDeviceDetailUI(HWND owner, NewDeviceDetailUINotify& notify, ChangeLimiter& limiter, LateChanges& late,
                      std::string historyPath);
    ~NewDeviceDetailUI() override;

    // Keeps a copy of the records and shows those of the change at `time`.
    void SetData(const std::deque<NewDeviceRecord>& records, const std::string& time);

private:
    void InitWnd() override;
    void ShowRecords(const std::function<bool(const NewDeviceRecord&)>& shown);
    void SortByTime(bool newestFirst);
    void ShowMenuBelow(NewDeviceDetailMenu& menu, const char* control);

    void OnItemResume(const std::string& time, const std::string& code) override;
    void OnItemRetry(const std::string& time, const std::string& code) override;
    void OnReply(const Reply<RenewReply>& reply, const std::string& time, const std::string& code, bool renewal);
    void UpdateRecord(NewDeviceRecord record);
    const NewDeviceRecord* FindRecord(const std::string& time, const std::string& code) const;
    void Tell(const std::string& text);

    NewDeviceDetailUINotify& m_notify;
    ChangeLimiter& m_limiter;
    LateChanges& m_late;
    const std::string m_historyPath;
    // A renewal has been sent and not yet answered.
    bool m_renewing = false;
    std::deque<NewDeviceRecord> m_store;
    std::string m_time;
    ui::CListUI* m_list = nullptr;
    std::unique_ptr<NewDeviceDetailOperateMenuUI> m_operateMenu;
    std::unique_ptr<NewDeviceDetailTimeMenuUI> m_timeMenu;
    std::unique_ptr<NewDeviceDetailPadMenuUI> m_padMenu;
};

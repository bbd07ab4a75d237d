// The one-click new-device window: it shows a phone's identity, lets the user choose the brand and model it is to
// take, sends the change, and keeps the history of changes with their restores and retries. It is thin over the
// history, the limiter, the batches and the choice of brand and model. UI thread.
#pragma once

#include "newdevice/ChangeLimiter.h"
#include "newdevice/LateChanges.h"
#include "newdevice/ModelChoice.h"
#include "newdevice/NewDeviceDetailUI.h"
#include "newdevice/NewDeviceItem.h"
#include "newdevice/WindowHistory.h"
#include "service/api/ConfigRecords.h"
#include "service/api/NewDevices.h"
#include "shell/WindowBaseUI.h"

#include <deque>
#include <optional>

class NewDevicesUI final : public XBaseUI,
                           private NewDeviceItemNofity,
                           private NewDeviceDetailUINotify,
                           private LateChanges::Holder {
public:
    // The limiter and the late changes are the user's, and outlive the window.
    NewDevicesUI(HWND owner, ChangeLimiter& limiter, LateChanges& late);
    ~NewDevicesUI() override;

    // Starts the window's work: the phone's identity, then the history, the brands and the limits.
    void SetUserPadIds(std::deque<NewDevicePad> pads, bool batch);

private:
    // One change or retry: its requests, and what their answers said so far.
    struct Change {
        std::string time;
        std::string codes;
        bool retry = false;
        int pending = 0;
        int answered = 0;
        std::vector<NewDeviceData> results;
        std::string message;
        bool noteworthy = false;
        // A request timed out, lost its connection or met a gateway's error: the service may have done it.
        bool unknown = false;
        // What a retry gave the devices.
        std::deque<NewDeviceRecord> retried;
    };

    void InitWnd() override;
    std::string GetWindowShowEventName() const override;

    void Wait();
    void Done();
    void Tell(const std::string& text, const std::string& title = {});
    // What the window loads on opening fails together when the service does: the first failure is told, the others
    // show as what is missing.
    void TellLoadFailure(const std::string& text, const std::string& title = {});

    void OnIdentity(const Reply<PadDevicePhoneInfo>& reply);
    void StartLoader();
    void OnHistoryLoaded(HistoryStore::Records records);
    void OnModelList(const Reply<MobileModelList>& reply);
    void OnLimits(const Reply<std::vector<ConfigItem>>& reply);

    void EnableChanges(bool enabled);

    void ChangeInfo(const std::string& codes);
    void SendRenew(const std::string& padIds);
    void OnRenew(const Reply<RenewReply>& reply);
    void Finish(const Change& change);
    void ShowChangedIdentity(const Change& change);
    void ReloadIdentity();
    void TakeLateRecords(const std::vector<NewDeviceRecord>& records, bool retry) override;
    void OnRestore(const Reply<RenewReply>& reply, const std::string& time);
    std::string FindPadCode(const std::string& padId) const;
    std::vector<std::string> PadIds() const;

    void ShowRows();
    NewDeviceItem* RowOf(const std::string& time) const;
    void Recount(const std::string& time);
    void ShowIdentity(const PadDevicePhoneInfo& identity);
    void ShowRecordIdentity(const NewDeviceRecord& record);

    bool OnItemResume(const std::string& time, int successes, int failures) override;
    bool OnItemRetry(const std::string& time, int& count) override;
    void OnItemRemove() override {}
    void OnItemMore(const std::string& time) override;
    void OnDetailRecordChanged(const NewDeviceRecord& record) override;
    void OnDetailOutcomeUnknown() override { ReloadIdentity(); }

    ChangeLimiter& m_limiter;
    LateChanges& m_late;
    std::deque<NewDevicePad> m_pads;
    bool m_batch = false;
    WindowHistory m_history;
    std::optional<ModelChoice> m_choice;
    std::optional<Change> m_change;
    int m_pendingRestores = 0;
    int m_waits = 0;
    bool m_toldLoadFailure = false;

    ui::CListUI* m_list = nullptr;
    ui::COptionUI* m_note = nullptr;
};

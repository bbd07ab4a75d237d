// What the cloud disk's upload and download lists share: a row per transfer over a TransferRows model, the state
// button of each row with its four states, selection with select-all, the tool bar that starts, stops or deletes the
// ticked rows, the limit of five running transfers, and the empty, locked and list pages. What a start, a stop or a
// delete does to an engine is the derived list's. UI thread, except RunningCount.
#pragma once

#include "shell/UControlBase.h"
#include "transfer/disk/page/CloudDiskListHost.h"
#include "transfer/disk/page/TransferRows.h"

class CloudDiskCompelteUI;

// The texts and events by which the two lists differ.
struct TransportLook {
    DiskTab tab;
    const char* runningText;
    const char* pausedText;
    const char* retryText;
    const char* waitingText;
    const char* emptyText;
    const char* emptyImage;
    const char* stopEvent;
    const char* goEvent;
    const char* cancelEvent;
    const char* mostEvent;
};

class CloudDiskTransportUI : public ContainerBaseUI {
public:
    explicit CloudDiskTransportUI(const TransportLook& look);

    void SetListeners(CloudDiskCompelteUI* finished, ICloudDiskListUI* listener);
    int GetTaskCount() const { return static_cast<int>(m_rows.Count()); }
    // `lockedFor` devices still needed; 0 when the disk is usable.
    void ShowUnavailable(int lockedFor);
    // The list empties and ignores its engine until Reload.
    void ResetPage();
    // Back to an empty, live list.
    virtual void ReloadPage();
    bool IsStale() const { return m_stale; }

    // True, and reported, while five transfers run; the row `besides` takes no place. Any thread.
    bool LimitReached(const std::string& besides = {});

protected:
    void InitPage() override;

    // The list operations, by row id.
    virtual void StartFiles() = 0;
    virtual void StopFiles() = 0;
    virtual void DeleteFiles() = 0;
    virtual void StartItem(const std::string& id) = 0;
    virtual void StopItem(const std::string& id) = 0;
    virtual void WaitItem(const std::string& id) = 0;
    virtual void RetryItem(const std::string& id) = 0;
    virtual void DeleteItem(const std::string& id) = 0;

    // The row's control, appended at the end; false when the model refused it.
    bool AddRow(TransferRow row);
    // Takes the row and its control away.
    bool RemoveRow(const std::string& id);
    void RemoveAllRows();
    // Shows the model's row as it now is.
    void DrawRow(const std::string& id);
    void SetRowState(const std::string& id, RowState state, std::string status, bool failedLook = false);
    void RefreshSelection();
    void ShowListOrEmpty();

    HWND NotifyWindow() const { return m_notifyWindow; }
    ICloudDiskListUI* Listener() const { return m_listener; }
    CloudDiskCompelteUI* FinishedList() const { return m_finished; }
    const TransportLook& Look() const { return m_look; }

    TransferRows m_rows;

private:
    enum Tab { kEmpty = 0, kLocked = 1, kList = 2 };

    ui::CControlUI* RowControl(const std::string& id) const;
    void OnStateButton(const std::string& id);
    void OnSelect(const std::string& id, bool selected);
    void SelectAll(bool selected);

    const TransportLook m_look;
    CloudDiskCompelteUI* m_finished = nullptr;
    ICloudDiskListUI* m_listener = nullptr;
    HWND m_notifyWindow = nullptr;
    bool m_stale = false;
    bool m_locked = false;

    ui::CListUI* m_list = nullptr;
    ui::CTabLayoutUI* m_tab = nullptr;
    ui::COptionUI* m_all = nullptr;
};

// The cloud disk's list of finished transfers, newest on top, kept in the user's "disk_list.txt" across runs. The
// upload and download lists add to it; the user clears single records or the ticked ones. UI thread.
#pragma once

#include "shell/UControlBase.h"
#include "transfer/disk/page/CloudDiskListHost.h"
#include "transfer/disk/page/FinishedRecords.h"

#include <set>

class CloudDiskCompelteUI final : public ContainerBaseUI {
public:
    CloudDiskCompelteUI();

    void SetOwner(ICloudDiskListUI* owner) { m_owner = owner; }

    // The current user's file, read again.
    void Reload();
    // Empties the page; the file stays as it is.
    void Reset();
    // `key` names the transfer; the record's id is its digest. False for an empty key or name, a negative size or
    // time, or a page without its list.
    bool AddRecord(std::string_view key, std::string name, int64_t size, int64_t timeMs, bool isUpload);
    int GetCount() const { return static_cast<int>(m_records.Count()); }
    // `lockedFor` devices still needed; 0 when the disk is usable.
    void SelectTab(int lockedFor);

    static std::string ListFilePath();

private:
    enum Tab { kEmpty = 0, kLocked = 1, kList = 2 };

    void InitPage() override;
    std::string GetShowEventName() const override { return "filefinish_show"; }
    void RebuildRows();
    void Delete(const std::string& id);
    void DeleteSelected();
    void Save();
    void RefreshSummary();

    FinishedRecords m_records;
    std::set<std::string> m_selected;
    ICloudDiskListUI* m_owner = nullptr;
    bool m_locked = false;

    ui::CListUI* m_list = nullptr;
    ui::CTabLayoutUI* m_tab = nullptr;
    ui::COptionUI* m_all = nullptr;
};

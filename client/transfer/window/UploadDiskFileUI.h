// The upload window's cloud-disk tab: lists what the user's cloud disk holds, page by page as the list scrolls, and
// sends the picked files to the window's devices. Those files are on the service already: they go straight to the
// install. UI thread.
#pragma once

#include "service/api/CloudDiskRecords.h"
#include "shell/UControlBase.h"
#include "transfer/window/CloudDiskEntranceState.h"
#include "transfer/window/DiskFilePages.h"

class IUploadDiskFileObserver {
public:
    virtual ~IUploadDiskFileObserver() = default;
    virtual bool CanAddTask() = 0;
    // What filing the task found (FileResult).
    virtual int UploadDiskSelectFile(const CloudDiskFileInfo& file, int taskId) = 0;
    virtual void InstallDiskFile(int taskId, bool coverInstall, const std::string& fileJson) = 0;
    virtual void ShowSameTaskTip() = 0;
    virtual void ShowFilteredTaskTip() = 0;
    virtual void ShowTaskLimitTip() = 0;
    virtual void GoBuy() = 0;
};

class UploadDiskFileUI final : public ContainerBaseUI {
public:
    explicit UploadDiskFileUI(IUploadDiskFileObserver& observer);

    // Empties the lists and asks for the first page again.
    void Refresh();
    // While the first page is on its way and this tab is in sight, the window's waiting overlay covers it; the
    // window calls this when it changes tabs.
    void UpdateWaiting();
    void SetCloudDiskState(const CloudDiskEntranceState& state);
    void SetExpireTip(const std::string& text);
    size_t FileCount() const { return m_files.size(); }

    static constexpr int kPageSize = 100;

    // The install's description of a file from the cloud disk, as an upload's finish names it.
    static std::string BuildTaskJson(const CloudDiskFileInfo& file, int taskId, const std::string& batchNo);

private:
    enum Tab { kFiles = 0, kEmpty = 1, kFailed = 2, kTooFewDevices = 3 };

    void InitPage() override;
    void RequestPage();
    // A file's row of either list, tagged with its index, with its icon and name.
    ui::CControlUI* AddRow(ui::CListUI& list, const char* layout, int index);
    void AddFileRow(int index);
    void Pick(int index, bool picked);
    void PickAll(bool picked);
    // Ticks or unticks a file and adds or removes its row among the picked, without the counts.
    void SetPicked(int index, bool picked);
    void AddPickedRow(int index);
    void ShowExpireTips();
    void ReportUpload(bool cover) const;
    void UpdateCounts();
    void UploadPicked();
    void ShowTab();

    IUploadDiskFileObserver& m_observer;
    DiskFilePages m_pages;
    std::vector<CloudDiskFileInfo> m_files;
    // Indexes into m_files, in the order of picking: the order of sending.
    std::vector<int> m_picked;
    std::string m_expireTip;
    CloudDiskEntranceState m_disk;
    bool m_failed = false;
    bool m_waiting = false;

    ui::CTabLayoutUI* m_tab = nullptr;
    ui::CListUI* m_list = nullptr;
    ui::CListUI* m_pickedList = nullptr;
    ui::COptionUI* m_all = nullptr;
    std::vector<ui::COptionUI*> m_options;
};

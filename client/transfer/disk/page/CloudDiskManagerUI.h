// The cloud disk's page of the main window: six sub-pages (the files by kind, the uploads, the downloads and the
// finished transfers), the disk's space and the counts on the transfer tabs, and the disk's entrance state (usable,
// closing with a count-down, or locked until the account holds enough devices). It asks for the terms before first
// use, and is the main window's one door to the cloud disk's transfers. Only routes; the sub-pages do the work.
// UI thread.
#pragma once

#include "shell/UControlBase.h"
#include "transfer/disk/page/CloudDiskFilesUI.h"
#include "transfer/disk/page/CloudDiskListHost.h"
#include "transfer/window/CloudDiskEntranceState.h"

#include <array>

class CloudDiskCompelteUI;
class CloudDiskDownloadUI;
class CloudDiskTransportUI;
class CloudDiskUploadUI;

class CloudDiskManagerUI final : public UControlBase, public ICloudDiskListUI, public ICloudDiskFilesUINotify {
public:
    CloudDiskManagerUI();
    ~CloudDiskManagerUI() override;

    void SetCloudDiskEntrance(const CloudDiskEntrance& entrance);
    void LoadTransferTasks();
    // The user opened the page: its space and entrance are asked for again.
    void RefreshCloudDisk();
    void ShowProtocolIfNeeded();
    void RefreshFilesPage();
    // After an account switch: everything of the last account goes.
    void ResetCloudDisk();
    // True when a transfer runs and the user keeps it: the caller must not leave the account.
    bool CheckTransferIsRunning();
    static void RunAllTransfers(bool run);
    // When the main window ends.
    void ClearTransferTasks();

    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SetTabCount(DiskTab tab, int count) override;
    void OnFilesChanged() override;
    void OnRefresh() override;
    void OnFilesDeleted(const std::vector<std::string>& md5s) override;
    void PickUploads() override;
    void GoBuy() override;

    const CloudDiskEntranceState& Disk() const { return m_disk; }

private:
    void InitPage() override;
    void RequestCloudDiskInfo();
    void RequestCloudDiskEntrance();
    // The entrance as the service last said it, shown on every sub-page.
    void ApplyEntrance();
    void OnCountdown();
    void ShowCapacity();
    void ShowUnavailable(int lockedFor);
    void ShowExpireTips();
    void UpdateTabBadges();
    void ForEachSubPage(const std::function<void(ContainerBaseUI&)>& each) const;
    void ClearEngines();

    CloudDiskEntranceState m_disk;
    int64_t m_cloudSpace = 0;
    int64_t m_usedSpace = 0;
    bool m_counting = false;

    ui::CTabLayoutUI* m_tab = nullptr;
    std::array<CloudDiskFilesUI*, 3> m_files{};
    CloudDiskUploadUI* m_upload = nullptr;
    CloudDiskDownloadUI* m_download = nullptr;
    CloudDiskCompelteUI* m_finished = nullptr;
};

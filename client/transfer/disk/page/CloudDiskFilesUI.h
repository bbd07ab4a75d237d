// One file list of the cloud disk (all files, apps or other files): tiles loaded page by page as the list scrolls,
// ticking, deletion from the disk and download to this PC. UI thread.
#pragma once

#include "service/api/CloudDiskRecords.h"
#include "shell/UControlBase.h"
#include "transfer/window/DiskFilePages.h"

#include <vector>

// What a file list asks of the cloud-disk page.
class ICloudDiskFilesUINotify {
public:
    virtual ~ICloudDiskFilesUINotify() = default;

    // The user asked for everything again: the space and the entrance.
    virtual void OnRefresh() = 0;
    // The files of these digests left the disk; the list that deleted them has already dropped them.
    virtual void OnFilesDeleted(const std::vector<std::string>& md5s) = 0;
    virtual void PickUploads() = 0;
    virtual void GoBuy() = 0;
};

class CloudDiskFilesUI final : public ContainerBaseUI {
public:
    CloudDiskFilesUI(int fileType, ICloudDiskFilesUINotify& notify);

    // Forgets the files and asks for the first page; without `force`, not within two seconds of the last time.
    void Reload(bool force);
    // Empties the page; it asks for nothing until Reload.
    void ResetPage();
    // `lockedFor` devices still needed; 0 when the disk is usable.
    void ShowUnavailable(int lockedFor);
    // Reset and not loaded since, or its first page failed and nothing is on its way: a return to it asks again.
    bool WantsReload() const { return m_stale || (m_failed && !m_pages.IsBusy()); }

    static constexpr int kPageSize = 100;
    static constexpr int kMostDownloads = 5;
    // Kept free on the folder's volume.
    static constexpr int64_t kSpareBytes = 50 * (int64_t{1} << 20);

    // The address of a cloud file on its upload server, without the user's session.
    static std::string DownloadUrl(const CloudDiskFileInfo& file);

private:
    enum Tab { kEmpty = 0, kFailed = 1, kLocked = 2, kTiles = 3 };
    struct Entry {
        CloudDiskFileInfo file;
        bool selected = false;
    };

    void InitPage() override;
    std::string GetShowEventName() const override;
    void RequestNextPage();
    void RebuildTiles();
    void ShowFileTab();
    void UpdateSelectedCount();
    void SelectAll(bool selected);
    void Select(size_t index, bool selected);
    int SelectedCount() const;
    // Read when the user asks, before any question: a list that reloads meanwhile, as when an upload ends, ticks
    // nothing.
    std::vector<CloudDiskFileInfo> TickedFiles() const;
    void DeleteFiles(const std::vector<CloudDiskFileInfo>& files);
    void DownloadSelectedFiles();
    void RemoveFiles(const std::vector<std::string>& md5s);

    const int m_fileType;
    ICloudDiskFilesUINotify& m_notify;
    DiskFilePages m_pages;
    std::vector<Entry> m_files;
    bool m_failed = false;
    bool m_locked = false;
    bool m_stale = false;
    int64_t m_lastReload = 0;
    int64_t m_lastScrollLoad = 0;

    ui::CTabLayoutUI* m_tab = nullptr;
    ui::CTileLayoutUI* m_tiles = nullptr;
    ui::COptionUI* m_all = nullptr;
};

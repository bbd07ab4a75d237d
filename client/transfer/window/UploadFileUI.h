// The upload window's first tab: the user picks local files, sees them as tiles, chooses whether an app that is
// already installed is replaced and whether the files also go to the cloud disk, and starts the upload. UI thread.
#pragma once

#include "shell/UControlBase.h"
#include "transfer/window/CloudDiskEntranceState.h"
#include "transfer/window/LocalFilePicker.h"

#include <list>

class IUploadLoaclFileObserver {
public:
    virtual ~IUploadLoaclFileObserver() = default;
    virtual void StartUploadLocalFile(const std::vector<std::string>& paths, bool syncToDisk, bool coverInstall) = 0;
    virtual void HideWindow() = 0;
    // True when the cloud disk's terms are agreed; may ask the user first.
    virtual bool CheckCloudProtocol() = 0;
};

class UploadFileUI final : public ContainerBaseUI {
public:
    UploadFileUI(IUploadLoaclFileObserver& observer, FilePicker picker);

    void SetCloudDiskState(const CloudDiskEntranceState& state);
    void SetExpireTip(const std::string& text);
    // Asks the service whether files may go to the cloud disk as well.
    void RequestPanSyncSwitch();
    void Reset();

    static constexpr size_t kMostFiles = 100;
    static constexpr int64_t kLargestFile = int64_t{2} << 30;

private:
    void InitPage() override;
    void OnSelectFiles();
    void AddTile(const LocalFileChoice& file);
    void RemoveTile(ui::CControlUI* tile, const std::string& path);
    void OnUpload();
    void OnSyncChanged();
    // False when the upload must not start.
    bool IsSyncAllowed();
    void ShowNeedDevicesTip();
    void ClearFiles();
    void UpdateUploadButton();
    void UpdateDiskLayout();
    void TakeSyncSwitch(const std::string& text, bool valid, int64_t unusedSize);

    IUploadLoaclFileObserver& m_observer;
    const FilePicker m_picker;
    // As the service last said it: 1 on, 0 off, -1 before its first valid answer.
    int m_syncSwitch = -1;
    CloudDiskEntranceState m_disk;
    std::list<std::string> m_files;
    bool m_retryPending = false;

    ui::CTileLayoutUI* m_tiles = nullptr;
    ui::COptionUI* m_cover = nullptr;
    ui::COptionUI* m_sync = nullptr;
    ui::CControlUI* m_upload = nullptr;
    ui::CControlUI* m_diskLayout = nullptr;
    ui::CControlUI* m_expireLayout = nullptr;
};

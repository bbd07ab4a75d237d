// The window through which files go to one or many cloud phones: local files, files of the cloud disk, the queue
// and the history. It is the hub between its pages, the device engine and the install thread, and keeps the book of
// tasks that the engine asks from its threads. The main window keeps one for its whole life; closing hides it, and
// the uploads go on. UI thread, except the FileHandleObserver calls, which answer from the book or post.
#pragma once

#include "base/Lifetime.h"
#include "shell/WindowBaseUI.h"
#include "transfer/engine/FileHandleObserver.h"
#include "transfer/install/InstallRecords.h"
#include "transfer/window/CloudDiskEntranceState.h"
#include "transfer/window/ConfirmReports.h"
#include "transfer/window/InstallScheduler.h"
#include "transfer/window/LocalFilePicker.h"
#include "transfer/window/UploadDiskFileUI.h"
#include "transfer/window/UploadFileListUI.h"
#include "transfer/window/UploadFileUI.h"
#include "transfer/window/UploadTaskBook.h"

#include <atomic>

class UploadEngine;
class UploadFileHistoryUI;

class CUpLoadUI final : public WindowBaseUI,
                        private IUploadLoaclFileObserver,
                        private IUploadDiskFileObserver,
                        private IUploadFileListUIObserver,
                        private FileHandleObserver {
public:
    // `main`: the main window, which the purchase page belongs to.
    CUpLoadUI(HWND main, UploadEngine& engine, FilePicker picker = ChooseLocalFiles);
    ~CUpLoadUI() override;

    // Shows the window for these devices.
    void InitUploadDevData(const UploadDevices& devices, const std::string& startTime = {});
    // True when nothing holds a logout back, or the user wants to leave anyway.
    bool IsTaskOver();
    void HideWindow() override;
    // Stops and drops every upload and install of the account, and empties the window.
    void ClearAllTasks();
    void ResetUploadTasks();
    static void RunAllUploads(UploadEngine& engine, bool run);

private:
    void InitWnd() override;
    std::string GetWindowShowEventName() const override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SelectTab(int index);
    void RequestUploadConfig();
    void RequestCloudDiskEntrance();
    void ApplyCloudDisk();
    void OnCountdown();

    // IUploadLoaclFileObserver
    void StartUploadLocalFile(const std::vector<std::string>& paths, bool syncToDisk, bool coverInstall) override;
    bool CheckCloudProtocol() override;
    // IUploadDiskFileObserver
    bool CanAddTask() override;
    int UploadDiskSelectFile(const CloudDiskFileInfo& file, int taskId) override;
    void InstallDiskFile(int taskId, bool coverInstall, const std::string& fileJson) override;
    void ShowSameTaskTip() override;
    void ShowFilteredTaskTip() override;
    void ShowTaskLimitTip() override;
    void GoBuy() override;
    // IUploadFileListUIObserver
    void StopTask(int taskId) override;
    void StartTask(int taskId) override;
    void OnClickFileItemDelete(int taskId, bool isLocal, bool isSync, int diskFileId) override;
    // FileHandleObserver
    bool IsUploadLimitReached(int taskId) override;
    HWND GetNotifyWindow() override { return m_window; }
    int GetMaxUploadCount() override { return m_maxUploads; }
    void SetTaskUploadId(int taskId, int uploadId) override;
    void UpdateFileMd5(int taskId, const std::string& md5, bool started) override;
    void SetTaskWaiting(int taskId, bool waiting) override;

    void OnMd5Known(int taskId, const std::string& md5, bool started);
    void OnUploadFailed(int taskId, int code);
    void OnUploadFinished(int taskId, const std::string& fileJson);
    void OnInstallResult(const InstallResult& result);
    void OnInstallProgress(const InstallProgress& progress);
    void PushDiskFileToPhone(int taskId, const std::string& fileJson, const UploadDevices& devices, bool throttle);
    void Submit(InstallItem item);
    // Whether an install of this task may go now, or has to wait for a place.
    bool HasInstallRoom(int taskId) const;
    // Sends the held installs while there is room; called wherever a task leaves its place.
    void RunWaitingInstalls();
    void RemoveTask(int taskId);
    void UpdateQueueBadge();
    void Tip(const std::string& text, int seconds = 2);

    const HWND m_main;
    UploadEngine& m_engine;
    const FilePicker m_picker;
    std::atomic<HWND> m_window{nullptr};
    std::atomic<int> m_maxUploads{FileHandleObserver::kDefaultMaxUploads};
    std::atomic<int> m_maxTasks{30};
    UploadTaskBook m_book;
    InstallScheduler m_installs;
    CloudDiskEntranceState m_disk;
    UploadDevices m_devices;
    // The file names of the local tasks, for their history rows.
    std::map<int, std::string> m_names;
    ConfirmReports m_confirms;
    int64_t m_lastEntranceMs = 0;

    ui::CTabLayoutUI* m_tabs = nullptr;
    UploadFileUI* m_local = nullptr;
    UploadDiskFileUI* m_diskPage = nullptr;
    UploadFileListUI* m_queue = nullptr;
    UploadFileHistoryUI* m_history = nullptr;
    // Work posted from the engine's threads ends with the window.
    base::Lifetime m_lifetime;
};

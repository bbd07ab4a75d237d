// The cloud disk's downloads to this PC: a row per task of the download manager, their progress, the move of a
// finished download to its final name and into the finished list, and the operations that start, stop, queue and
// delete tasks. A row's id is the task's partial-file path. UI thread, except the observer's questions.
#pragma once

#include "transfer/disk/DownloadObserver.h"
#include "transfer/disk/DownloadTask.h"
#include "transfer/disk/page/CloudDiskTransportUI.h"

#include <set>
#include <string>

class CloudDiskDownloadUI final : public CloudDiskTransportUI, public DownloadListObserver {
public:
    CloudDiskDownloadUI();
    ~CloudDiskDownloadUI() override;

    // Binds the list to the download manager, which then reports its saved and new tasks.
    void InitDownloadManager();

    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool IsDownloadLimitReached() override { return LimitReached(); }
    HWND GetNotifyWindow() override { return NotifyWindow(); }
    // The cloud file left the disk: its downloads go, with their partial files, but for those whose bytes are whole.
    void RemoveFileRows(const std::string& md5) override;
    void PauseFileRows(const std::string& md5) override;

private:
    std::string GetShowEventName() const override { return "filedownlist_show"; }

    void AddTask(const DownloadTaskInfo& task);
    void OnBytes(const std::string& path, int64_t bytes);
    void OnFinished(const std::string& path);
    void MarkFailed(const std::string& path, int code);
    // The row leaves the list; a finished one joins the finished list.
    void TakeOut(const std::string& path, bool finished);

    void StartFiles() override;
    void StopFiles() override;
    void DeleteFiles() override;
    void StartItem(const std::string& id) override;
    void StopItem(const std::string& id) override;
    void WaitItem(const std::string& id) override;
    void RetryItem(const std::string& id) override;
    void DeleteItem(const std::string& id) override;

    // Finished downloads that could not take their final name: a retry tries the name again.
    std::set<std::string> m_unnamed;
};

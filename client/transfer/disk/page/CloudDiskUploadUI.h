// The cloud disk's uploads from this PC: picking files (at most 100 at once, none above 2 GiB, no more than the disk
// holds), a row per task of the cloud-disk upload engine, the unfinished uploads of earlier runs (the engine's record
// files matched with the service's list), and deletion, which goes through the service for an upload it knows. A
// row's id is the task id in decimal. UI thread, except the engine's questions.
#pragma once

#include "base/Lifetime.h"
#include "service/api/CloudDiskRecords.h"
#include "transfer/disk/page/CloudDiskTransportUI.h"
#include "transfer/engine/FileHandleObserver.h"

#include <string>
#include <vector>

class CloudDiskUploadUI final : public CloudDiskTransportUI, public FileHandleObserver {
public:
    CloudDiskUploadUI();
    ~CloudDiskUploadUI() override;

    // Becomes the engine's observer and brings back the unfinished uploads.
    void BindUploadManager();
    // From the capacity reply; every pick is refused until it is known.
    void SetFreeSpace(int64_t bytes) { m_freeSpace = bytes; }
    // The files that the user picks go to the disk.
    void PickFiles();
    void ReloadPage() override;
    // The file of this digest left the disk: its uploads go with their tasks.
    void RemoveFileRows(const std::string& md5);

    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The task's own row, set running before the engine asks, is not counted.
    bool IsUploadLimitReached(int taskId) override { return LimitReached(taskId > 0 ? std::to_string(taskId) : ""); }
    HWND GetNotifyWindow() override { return NotifyWindow(); }
    void AddFileData(int taskId, const std::string& fileName, int64_t size, bool sync) override;

    static constexpr size_t kMostFiles = 100;
    static constexpr int64_t kLargestFile = int64_t{2} << 30;
    static constexpr int kListPageSize = 200;

    // The tasks to give the engine: the service's unfinished uploads that a record of this PC knows take that
    // record's local state; records that the service does not list come too. Oldest first.
    static std::vector<UploadTask> MergeUnfinished(std::vector<UploadTask> local,
                                                   const std::vector<CloudDiskFileInfo>& listed);

private:
    std::string GetShowEventName() const override { return "fileuplist_show"; }

    void OnLocalRecords(std::vector<UploadTask> records);
    void AddOrUpdateRow(const UploadTask& task);
    void OnBytes(int taskId, int64_t bytes, bool confirmed);
    void MarkFailed(int taskId, int code);
    void MoveToFinished(int taskId);
    void DropRow(int taskId, bool deleteRecord);
    // Deletes the tasks; those the service knows leave only with its answer.
    void Delete(const std::vector<std::string>& ids);

    void StartFiles() override;
    void StopFiles() override;
    void DeleteFiles() override { Delete(m_rows.SelectedIds()); }
    void StartItem(const std::string& id) override;
    void StopItem(const std::string& id) override;
    void WaitItem(const std::string& id) override;
    void RetryItem(const std::string& id) override { StartItem(id); }
    void DeleteItem(const std::string& id) override { Delete({id}); }

    int64_t m_freeSpace = 0;
    bool m_listAsked = false;
    // The page's token, copied once for the engine's threads, which post through it.
    base::LifetimeToken m_token;
};

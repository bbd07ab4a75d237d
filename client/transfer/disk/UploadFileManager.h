// The engine of uploads to the user's cloud disk: the shared upload engine over the cloud disk's policy, with a record
// file per task (so that unfinished uploads reappear after a restart) and an index of its tasks' content that drops a
// second task for the same file. The cloud-disk upload list is its observer; the engine tells it of each prepared task
// with WM_UPLOAD_TASK_READY and of a dropped duplicate with WM_UPLOAD_DUPLICATE. Any thread.
#pragma once

#include "base/Guarded.h"
#include "transfer/disk/DownloadObserver.h"
#include "transfer/disk/UploadRecordStore.h"
#include "transfer/engine/UploadEngine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

class UploadFileManager final : public UploadEngine {
public:
    static UploadFileManager& instance();

    UploadFileManager();
    ~UploadFileManager() override;

    // Whose uploads these are, and where their records live.
    struct Account {
        int64_t userId = 0;
        std::string userFolder;
    };

    // A new task for a local file; `sync` only goes on to the observer's AddFileData. 0, or -1 when refused.
    int UploadLocalFile(const std::string& path, int64_t size, bool sync, const std::string& unused = {});
    // Takes over a task read from a record file or from the service's list of unfinished uploads. The task is
    // consumed; -1 when it is refused: a task already held, or one whose record lies in another account's folder.
    int AddRequestUploadFileData(TaskPtr task);
    // True when uploads run and the user chose to keep them: the caller must not log out. Without a question the
    // answer is false.
    bool CheckUploadFileIsRunning(const ExitQuestion& ask);
    // Aborts every upload and drops every task, as when the account is left or the client ends; records stay in that
    // account's folder. A task whose file is being checked, or waits for its check, has its record written unchecked
    // as the engine's thread ends, and completed once it is checked when the thread next runs; a record never
    // completed is checked when it is taken back.
    void ClearAll();
    // The list forgets itself when it is destroyed.
    void ClearObserver(const FileHandleObserver* observer) { DetachObserver(observer); }
    // Rewrites a task's record with a new state and the bytes done. 0 also when the task has no record.
    virtual int UpdateRecord(int taskId, TaskState state, int64_t bytesDone);
    bool HasTask(int taskId) const;
    // Deletes the task whose content left the disk, with its record.
    int DeleteTasksByMd5(const std::string& md5);
    int DeleteTask(int taskId, bool deleteRecord);
    std::string GetUploadFolder() const;
    std::string GetRecordFilePath(int taskId) const;
    // A task from a record file, with its record path in the folder the file lies in. -1 for a damaged record.
    int ReadRecordFile(UploadTask& task, const std::string& path) const;

    // For the tests: the account that SetObserver takes in place of the logged-in one.
    void SetAccountSource(std::function<Account()> source);

    void SetObserver(FileHandleObserver* observer) override;
    int AddTask(TaskPtr task, bool resume) override;
    int DeleteTask(int taskId) override { return DeleteTask(taskId, true); }
    void OnUploadServerKnown(int taskId, const std::string& server, int uploadId) override;
    int SaveTaskRecord(const UploadTask& task) override;

    static constexpr int kMaxWorkers = 5;
    inline static const char* const kExitQuestion = "文件尚未上传完成, 现在退出账号将会中止上传";

private:
    struct IndexEntry {
        std::string localPath;
        std::string md5;
        int64_t fileSize = 0;
    };
    struct State {
        std::map<int, IndexEntry> index;
        std::shared_ptr<UploadRecordStore> records;
        int64_t userId = 0;
        bool stopping = false;
        // Tasks whose file was not checked yet when their account was left: once checked, each keeps only its
        // record, unless that account is back, for which it goes on. Never taken back from a record meanwhile.
        std::set<int> leftInCheck;
    };

    // Neither deleted nor left with its account since AddTask looked.
    bool StillWanted(const UploadTask& task) const override;
    // The prepared task's fate: dropped as a duplicate, or queued with its state.
    bool OnPrepared(UploadTask& task, bool prepared) override;
    std::shared_ptr<UploadRecordStore> Records() const;
    // A checked task of an account that was left: its record alone keeps it. Always false, for "not queued".
    bool KeepOnlyRecord(UploadTask& task, bool prepared);

    mutable base::Guarded<State> m_state;
    std::function<Account()> m_accountSource;
};

// The downloads of cloud-disk files to this PC: the local names the tasks claim, their record files, the queue and up
// to five workers that take tasks from it. The file list adds tasks, the download list binds itself with Init and
// drives them, the cloud-disk page runs, stops and clears everything. Any thread; the manager never waits for a
// worker or the network while it holds its lock.
#pragma once

#include "base/Guarded.h"
#include "transfer/disk/DownloadObserver.h"
#include "transfer/disk/DownloadRecordStore.h"
#include "transfer/disk/DownloadTask.h"
#include "transfer/disk/LocalNameReservations.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class DownloadFileThread;

class BaseThread;

class DownloadManager {
public:
    static DownloadManager& instance();

    DownloadManager();
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    // Whose downloads these are, and where their records live.
    struct Account {
        int64_t userId = 0;
        std::string userFolder;
    };

    // Binds the list after a login and loads the saved tasks, which reach it with WM_DOWNLOAD_ADDED. For another user
    // than before, that user's queue and reservations are dropped first. 0; nothing for a null owner or list.
    int Init(HWND owner, DownloadListObserver* list);
    int Init(HWND owner, DownloadListObserver* list, const Account& account);

    // Queues a task. With `reserve` its local name is claimed first (a duplicate is dropped: 0) and the list hears of
    // it; with `writeRecord` its record file is written (a failed write gives -1). A local path without the partial
    // extension is refused (-1). The task is consumed either way.
    int AddTask(DownloadTaskPtr task, bool reserve, bool writeRecord);
    // Starts or resumes the task of that path; `force` makes a queued task start rather than wait.
    void StartFile(const std::string& localPath, bool force);
    // Ends the transfer of that path; a queued task that is not finished becomes deleted or paused.
    void StopFile(const std::string& localPath, bool deleted);
    // A queued task of that path waits for a slot.
    void SetWaiting(const std::string& localPath);
    // Stops and forgets the task, deletes its partial file and its record. -1 for an empty path.
    int DeleteTask(const std::string& localPath);
    // Rewrites the task's record with a new state. -1 when there is none or it cannot be written.
    int SetRecordState(const std::string& localPath, DownloadState state);
    void RunAllThreads(bool run);
    // At logout or an account switch: every transfer is aborted, every task dropped (their records stay in their own
    // account's folder), the list and the owner forgotten.
    void ClearAll();
    // True when downloads run and the user chose to keep them: the caller must not log out. Without a question the
    // answer is false.
    bool CheckDownloadFileIsRunning(const ExitQuestion& ask);
    bool HasMd5(const std::string& md5) const;
    // Hand a deleted cloud file's md5 to the bound list. UI thread.
    void RemoveFileRows(const std::string& md5);
    void PauseFileRows(const std::string& md5);
    // The list forgets itself when it is destroyed; another list stays bound.
    void ClearObserver(const DownloadListObserver* list);

    // For workers: the next task to transfer, or null. Its state becomes Downloading. For a worker's last look before
    // it ends, `stopWhenNone` is that worker: without a task it is stopped under the lock that a new task is queued
    // under, so that a start for that task finds it stopped and runs it again.
    DownloadTaskPtr NextTask(BaseThread* stopWhenNone = nullptr);
    void ReleaseTask(DownloadTaskPtr task);
    // Set by ClearAll until the next Init: a worker that ends then only saves its task.

    // Waits until the record loader has read every record and every worker has ended (so after ClearAll or
    // RunAllThreads(false)).
    void JoinAll();
    size_t WorkerCount() const;
    // For tests and the bench: the speed limit of new workers, in place of the remote configuration's.
    void SetWorkerSpeedLimit(int64_t bytesPerSecond);

    static constexpr size_t kMaxWorkers = 5;
    inline static const char* const kExitQuestion = "文件尚未下载完成, 现在退出账号将会中止下载";

private:
    struct State {
        LocalNameReservations reservations;
        std::list<DownloadTaskPtr> queue;
        // Tasks that a worker held when the user paused them, by their paths: true once started again before the
        // worker hands them back, as a quick pause and start does.
        std::map<std::string, bool> pausedWhileTaken;
        std::vector<std::unique_ptr<DownloadFileThread>> workers;
        int threadCounter = 1;
        HWND owner = nullptr;
        DownloadListObserver* list = nullptr;
        std::string recordFolder;
        int64_t userId = 0;
    };

    DownloadFileThread* WorkerFor(State& state, const std::string& localPath);
    void LoadRecords(std::stop_token stop, std::string folder);
    void StopLoader();

    base::Guarded<State> m_state;
    std::atomic<bool> m_cleared{false};
    std::atomic<int64_t> m_workerSpeedLimit{-1};
    std::jthread m_loader;
};

// The one queue of uploads and its pool of workers, shared by the device engine and the cloud disk's: new tasks are
// prepared on the engine's own thread ("upload_file_thread"), then wait in the upload queue until a worker takes
// them. What differs between the engines is their policy. Any thread; the observer is asked with the engine's lock
// held, so it must not call back.
#pragma once

#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "transfer/engine/FileHandleObserver.h"

#include <atomic>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

class UploadFileThread;

struct EnginePolicy {
    // Followed by the worker's number.
    const char* workerPrefix = "pad_upload_file_";
    bool cloudDisk = false;
};

class UploadEngine : public BaseThread, public FileHandleMangerObserver {
public:
    explicit UploadEngine(EnginePolicy policy);
    ~UploadEngine() override;

    // A new task for a local file, prepared before it is queued. -1 when the file is refused.
    int UploadLocalFileByFileId(const std::string& path, int64_t size, int taskId, bool isSyncPan,
                                const std::string& padCodes);
    // Aborts and drops every task, as when the account is left; the other engine's tasks go on. The observer stays.
    void ClearAll();
    // Waits for the engine's thread and every worker to end; after ClearAll or RunAllThreads(false).
    void JoinAll();
    // The workers made so far.
    size_t WorkerCount() const;
    // The ids of every task in the engine's queues: being prepared, waiting, or kept after a failed check.
    std::vector<int> QueuedTaskIds() const;

    void SetObserver(FileHandleObserver* observer) override;
    // For an observer that goes away: the engine then tells nobody, and its thread ends.
    void DetachObserver(const FileHandleObserver* observer);
    int AddTask(TaskPtr task, bool resume) override;
    TaskPtr TakeNextTask() override;
    TaskPtr TakeNextTaskOrStop(BaseThread& worker) override;
    int StartTask(int taskId, bool now) override;
    int StopTask(int taskId) override;
    int ResumeTask(int taskId) override;
    void RunAllThreads(bool run) override;
    int DeleteTask(int taskId) override;
    bool IsCloudDiskEngine() const override { return m_policy.cloudDisk; }
    void OnUploadIdKnown(int uploadId, int taskId) override;
    FileHandleObserver* Observer() const override { return m_observer; }

    // For tests: prepares a task in place of the file's own preparation.
    using Preparer = std::function<bool(UploadTask& task, const std::stop_token& stop)>;
    void SetPreparer(Preparer preparer) { m_prepare = std::move(preparer); }

private:
    struct Queues {
        std::deque<TaskPtr> preparing;
        // Tasks whose check failed: a start or a resume checks them again.
        std::list<TaskPtr> unchecked;
        std::list<TaskPtr> waiting;
        std::vector<std::unique_ptr<UploadFileThread>> workers;
        int workerNumber = 1;
    };

    void DoRun(std::stop_token stop) override;
    TaskPtr TakeNext(BaseThread* stopWhenNone);
    // What becomes of a task once its preparation ended: false drops it. The base queues every prepared task, and
    // keeps one whose check failed for a retry.
    virtual bool OnPrepared(UploadTask& task, bool prepared);
    // Gives a task whose check failed back to the engine's thread, in `state`. False when it is no such task.
    static bool CheckAgain(Queues& queues, int taskId, TaskState state);
    // Whether a task handed to AddTask still belongs in the queue. Asked under the queues' lock, so that a task checked
    // just before a ClearAll is not queued after it; must take no lock that is held while taking the queues'.
    virtual bool StillWanted(const UploadTask& task) const;
    // The worker to start `taskId` on, made when the pool has room; null when none is free.
    UploadFileThread* WorkerFor(Queues& queues, int taskId);
    // Starts a worker when none runs, so that a task queued to wait for a place is taken once one frees.
    void LookForWaiting();
    // The workers made so far, taken under the lock; they live as long as the engine.
    std::vector<UploadFileThread*> Workers() const;
    // When the thread ends: the tasks still waiting for their check keep their records, as the user left them.
    void KeepUnpreparedRecords();

    const EnginePolicy m_policy;

protected:
    // The observer while one is set, with the lock that keeps it from being detached during the call. Taken before
    // the queues' lock, never while holding it.
    class HeldObserver {
    public:
        HeldObserver(std::recursive_mutex& mutex, FileHandleObserver* observer) : m_lock(mutex), m_observer(observer) {}
        FileHandleObserver* operator->() const { return m_observer; }
        explicit operator bool() const { return m_observer != nullptr; }

    private:
        std::unique_lock<std::recursive_mutex> m_lock;
        FileHandleObserver* m_observer;
    };
    HeldObserver HoldObserver() const { return {m_observerMutex, m_observer}; }

    // A task handed back stopped although a start or resume came while its part was ending: it runs again. True when
    // it was so.
    static bool ResumedWhileEnding(UploadTask& task);
    // Hands a new task to the engine's thread, which prepares it and then queues it. Never with the observer held:
    // a start waits for a join of the thread that is under way, and the ending run may be waiting for the observer.
    // Likewise a worker is started without it.
    void QueueForPreparation(TaskPtr task);
    // Stops the engine's thread and every worker (a transfer under way ends at once) and drops every queued task;
    // with `keepUnprepared`, those that wait for their preparation, or whose check failed, stay, to be prepared when
    // the thread next runs.
    void DropAll(bool keepUnprepared = false);

private:
    // Written under m_observerMutex; read alone only to test for one.
    std::atomic<FileHandleObserver*> m_observer{nullptr};
    mutable std::recursive_mutex m_observerMutex;
    base::Guarded<Queues> m_queues;
    Preparer m_prepare;
};

// The device engine: files for one or many cloud phones.
class UploadManager final : public UploadEngine {
public:
    static UploadManager& instance();
    UploadManager() : UploadEngine({.workerPrefix = "pad_upload_file_", .cloudDisk = false}) {}
};

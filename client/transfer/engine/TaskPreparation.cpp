// The engine's own thread, through which a new task reaches the upload queue: the task is prepared there, one at a
// time, and then queued for the workers. One whose check failed is kept for the user's retry, and those that still
// wait for their preparation when the thread ends keep their records.
#include "transfer/engine/UploadEngine.h"

#include "base/FileFacts.h"
#include "base/Log.h"
#include "base/Threads.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/engine/PrepareFile.h"
#include "transfer/engine/UploadCacheFileManager.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPreparePause = 10ms;
// 60 seconds without a new task end the engine's thread.
constexpr int kPrepareIdlePasses = 6000;

UploadCacheFileManager& Cache() {
    return UploadCacheFileManager::instance();
}

void Report(const char* event, int taskId) {
    util::Report::instance().ReportStatInfo(event, "{\"id\":" + std::to_string(taskId) + "}");
}

} // namespace

int UploadEngine::UploadLocalFileByFileId(const std::string& path, int64_t size, int taskId, bool isSyncPan,
                                          const std::string& padCodes) {
    TaskPtr task;
    {
        const HeldObserver observer = HoldObserver();
        if (path.empty() || size <= 0 || taskId <= 0 || !observer)
            return -1;
        task = std::make_unique<UploadTask>(UploadTask{.fileSize = size,
                                                       .localPath = path,
                                                       .isPad = !m_policy.cloudDisk,
                                                       .isSyncPan = isSyncPan,
                                                       .taskId = taskId,
                                                       .padCodeList = padCodes});
        task->fileStatus = observer->IsUploadLimitReached(taskId) ? TaskState::Waiting : TaskState::Running;
        task->fileName = CommonUtil::GetFileNameFromPath(path);
        task->fileType = CommonUtil::GetFileTypeByExt(task->fileName);
        // The entry before the task is queued: a preparation that ended without one would drop the task as deleted.
        // The entry takes the engine's kind only once it exists.
        Cache().SetRunning(taskId, true);
        Cache().SaveUploadId(taskId, !m_policy.cloudDisk, 0);
        Report("upload_padlist_add_list", taskId);
        observer->AddFileData(taskId, task->fileName, size, isSyncPan);
    }
    QueueForPreparation(std::move(task));
    return taskId;
}

void UploadEngine::QueueForPreparation(TaskPtr task) {
    m_queues.Lock()->preparing.push_back(std::move(task));
    Start();
}

void UploadEngine::DoRun(std::stop_token stop) {
    // The thread ends itself under the lock that a new task or observer takes before starting it, so that neither
    // finds it running just as it ends.
    for (int idle = kPrepareIdlePasses; !stop.stop_requested();) {
        if (const HeldObserver observer = HoldObserver(); !observer) {
            Stop();
            break;
        }
        TaskPtr task;
        if (auto queues = m_queues.Lock(); !queues->preparing.empty()) {
            task = std::move(queues->preparing.front());
            queues->preparing.pop_front();
        }
        if (!task) {
            if (--idle > 0) {
                base::SleepFor(stop, kPreparePause);
                continue;
            }
            auto queues = m_queues.Lock();
            if (queues->preparing.empty()) {
                Stop();
                break;
            }
            idle = 1;
            continue;
        }
        const int id = task->taskId;
        const bool prepared = m_prepare ? m_prepare(*task, stop) : PrepareFile(*task, stop);
        if (!Cache().HasFile(id))
            continue; // deleted while it was being prepared
        if (!prepared && stop.stop_requested()) {
            // The stop ended its check: it keeps its place, to be checked when the thread next runs.
            m_queues.Lock()->preparing.push_front(std::move(task));
            break;
        }
        if (!OnPrepared(*task, prepared))
            continue;
        if (!prepared) {
            // Kept for the user's retry, which checks the file again. One whose account was left meanwhile waits for
            // its check with the others.
            if (auto queues = m_queues.Lock(); StillWanted(*task))
                queues->unchecked.push_back(std::move(task));
            else if (Cache().HasFile(id))
                queues->preparing.push_back(std::move(task));
            continue;
        }
        TS_LOG_WARNING("add task file, %s, %d", task->md5.c_str(), id);
        const bool resume = IsResumeState(task->fileStatus);
        const bool waits = task->fileStatus == TaskState::Waiting;
        if (AddTask(std::move(task), resume) == 0 && waits)
            LookForWaiting();
        idle = kPrepareIdlePasses;
        base::SleepFor(stop, kPreparePause);
    }
    KeepUnpreparedRecords();
}

void UploadEngine::KeepUnpreparedRecords() {
    std::vector<UploadTask> left;
    {
        // Named: a lock made in a range-for's range would end before the loop.
        const auto queues = m_queues.Lock();
        for (const TaskPtr& task : queues->preparing) {
            if (!Cache().HasFile(task->taskId))
                continue;
            UploadTask& kept = left.emplace_back(*task);
            if (!Cache().IsRunning(kept.taskId)) {
                kept.fileStatus = TaskState::Stopped;
                kept.retryFlag = false;
            }
        }
    }
    for (const UploadTask& task : left)
        if (SaveTaskRecord(task) != 0)
            TS_LOG_WARNING("upload record of %d not written", task.taskId);
}

bool UploadEngine::OnPrepared(UploadTask& task, bool prepared) {
    if (!prepared) {
        TS_LOG_INFO("parse error, %d", task.taskId);
        if (const HeldObserver observer = HoldObserver())
            PostMessageW(observer->GetNotifyWindow(), WM_UPLOAD_STATE, task.taskId,
                         static_cast<LPARAM>(UploadStatus::FileNotFound));
        return true;
    }
    if (!Cache().IsRunning(task.taskId)) {
        task.fileStatus = TaskState::Stopped;
        task.retryFlag = false;
    }
    return true;
}

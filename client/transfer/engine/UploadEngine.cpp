// The upload queue and its pool of workers: the tasks that wait, which one a worker takes next, a task's start, stop,
// resume and delete, and the observer that hears of them.
#include "transfer/engine/UploadEngine.h"

#include "base/Time.h"
#include "service/DataManager.h"
#include "telemetry/Report.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/engine/UploadFileThread.h"
#include "transfer/engine/UploadProtocol.h"

#include <algorithm>

namespace {

UploadCacheFileManager& Cache() {
    return UploadCacheFileManager::instance();
}

void Report(const char* event, int taskId) {
    util::Report::instance().ReportStatInfo(event, "{\"id\":" + std::to_string(taskId) + "}");
}

template <class Tasks>
auto FindTask(Tasks& tasks, int taskId) {
    return std::ranges::find_if(tasks, [taskId](const TaskPtr& task) { return task->taskId == taskId; });
}

} // namespace

UploadEngine::UploadEngine(EnginePolicy policy) : BaseThread("upload_file_thread"), m_policy(policy) {}

UploadEngine::~UploadEngine() {
    Join();
    RunAllThreads(false);
    auto workers = std::move(m_queues.Lock()->workers);
    workers.clear();
}

bool UploadEngine::ResumedWhileEnding(UploadTask& task) {
    // A resume finds no queued task while a worker still ends the task's part: it only sets the running flag, and the
    // task must not come back stopped.
    if (task.fileStatus != TaskState::Stopped || !Cache().IsRunning(task.taskId))
        return false;
    task.fileStatus = TaskState::Running;
    task.retryFlag = true;
    return true;
}

int UploadEngine::AddTask(TaskPtr task, bool resume) {
    if (!task || task->md5.empty() || !Cache().HasFile(task->taskId))
        return -1;
    if (task->batchNo.empty() && !m_policy.cloudDisk)
        task->batchNo =
            upload::MakeBatchNo(CDataManager::instance().GetUserInfo().userId, CommonUtil::GetTimeStampMs(), task->md5);
    const int id = task->taskId;
    const std::string md5 = task->md5;
    TaskState state;
    bool start;
    {
        // Under the lock that a start or a resume takes once it has set the running flag.
        auto queues = m_queues.Lock();
        if (!StillWanted(*task))
            return -1;
        resume = ResumedWhileEnding(*task) || resume;
        state = task->fileStatus;
        start = resume && task->retryFlag;
        queues->waiting.push_back(std::move(task));
    }
    if (start) {
        Report("start_upload_file", id);
        return StartTask(id, true) == 0 ? 0 : -1;
    }
    if (const HeldObserver observer = HoldObserver()) {
        if (state == TaskState::Running || state == TaskState::Waiting)
            observer->UpdateFileMd5(id, md5, false);
        else if (state == TaskState::Stopped)
            observer->SetTaskWaiting(id, false);
    }
    return 0;
}

bool UploadEngine::StillWanted(const UploadTask& task) const {
    return Cache().HasFile(task.taskId);
}

TaskPtr UploadEngine::TakeNextTask() {
    return TakeNext(nullptr);
}

TaskPtr UploadEngine::TakeNextTaskOrStop(BaseThread& worker) {
    return TakeNext(&worker);
}

TaskPtr UploadEngine::TakeNext(BaseThread* stopWhenNone) {
    const HeldObserver observer = HoldObserver();
    auto queues = m_queues.Lock();
    std::erase_if(queues->waiting, [](const TaskPtr& task) { return !Cache().HasFile(task->taskId); });
    const auto take = [&](auto found) {
        TaskPtr task = std::move(*found);
        queues->waiting.erase(found);
        Cache().SetRunning(task->taskId, true);
        return task;
    };
    const auto resumed = std::ranges::find_if(queues->waiting, [](const TaskPtr& task) {
        return Cache().IsRunning(task->taskId) && IsResumeState(task->fileStatus);
    });
    if (resumed != queues->waiting.end())
        return take(resumed);
    const auto waiting = std::ranges::find_if(queues->waiting, [&observer](const TaskPtr& task) {
        return Cache().IsRunning(task->taskId) && task->fileStatus == TaskState::Waiting &&
               !(observer && observer->IsUploadLimitReached(task->taskId));
    });
    if (waiting == queues->waiting.end()) {
        // A task that waits for a place is taken once one frees, which no call to the engine tells of: the worker
        // goes on looking.
        const bool held = std::ranges::any_of(queues->waiting, [](const TaskPtr& task) {
            return Cache().IsRunning(task->taskId) && task->fileStatus == TaskState::Waiting;
        });
        if (stopWhenNone && !held)
            stopWhenNone->Stop();
        return nullptr;
    }
    (*waiting)->fileStatus = TaskState::Running;
    return take(waiting);
}

bool UploadEngine::CheckAgain(Queues& queues, int taskId, TaskState state) {
    const auto found = FindTask(queues.unchecked, taskId);
    if (found == queues.unchecked.end())
        return false;
    (*found)->fileStatus = state;
    (*found)->retryFlag = true;
    queues.preparing.push_back(std::move(*found));
    queues.unchecked.erase(found);
    return true;
}

UploadFileThread* UploadEngine::WorkerFor(Queues& queues, int taskId) {
    for (const auto& worker : queues.workers)
        if (worker->CurrentTaskId() == taskId)
            return worker.get();
    const HeldObserver observer = HoldObserver();
    const size_t most = observer ? static_cast<size_t>(std::max(observer->GetMaxUploadCount(), 1)) : 1;
    if (queues.workers.size() < most) {
        queues.workers.push_back(
            std::make_unique<UploadFileThread>(*this, m_policy.workerPrefix + std::to_string(queues.workerNumber++),
                                               observer ? observer->GetNotifyWindow() : nullptr));
        return queues.workers.back().get();
    }
    // A busy worker is left alone: the task waits until one is free.
    const auto idle = std::ranges::find_if(queues.workers, [](const auto& worker) { return worker->IsIdle(); });
    return idle != queues.workers.end() ? idle->get() : nullptr;
}

void UploadEngine::LookForWaiting() {
    UploadFileThread* worker = nullptr;
    {
        const HeldObserver observer = HoldObserver();
        auto queues = m_queues.Lock();
        if (std::ranges::none_of(queues->workers, [](const auto& each) { return each->IsRunning(); }))
            worker = WorkerFor(*queues, -1);
    }
    // Without the observer held (QueueForPreparation tells why).
    if (worker)
        worker->Start();
}

int UploadEngine::StartTask(int taskId, bool now) {
    if (taskId <= 0)
        return -1;
    // Before the lock: a worker that hands the task back meanwhile sees that it is wanted. A deleted task stays so.
    if (Cache().HasFile(taskId))
        Cache().SetRunning(taskId, true);
    UploadFileThread* worker = nullptr;
    std::string md5;
    bool check = false;
    bool waits = false;
    {
        const HeldObserver observer = HoldObserver();
        auto queues = m_queues.Lock();
        const bool free = !(observer && observer->IsUploadLimitReached(taskId));
        check = CheckAgain(*queues, taskId, now && free ? TaskState::Running : TaskState::Waiting);
        if (const auto found = FindTask(queues->waiting, taskId); found != queues->waiting.end()) {
            UploadTask& task = **found;
            task.retryFlag = true;
            md5 = task.md5;
            if (now && free) {
                task.fileStatus = TaskState::Running;
            } else {
                task.fileStatus = TaskState::Waiting;
                now = false;
                waits = true;
            }
        }
        if (now && !check)
            worker = WorkerFor(*queues, taskId);
    }
    // Without the observer held (QueueForPreparation tells why); the check tells the window how the task goes on.
    if (check) {
        Start();
        return 0;
    }
    if (worker)
        worker->StartFile(taskId, false);
    else if (waits)
        LookForWaiting();
    if (const HeldObserver observer = HoldObserver())
        observer->UpdateFileMd5(taskId, md5, now);
    return 0;
}

int UploadEngine::StopTask(int taskId) {
    if (taskId <= 0)
        return -1;
    Cache().SetRunning(taskId, false);
    auto queues = m_queues.Lock();
    for (const auto& worker : queues->workers)
        if (worker->CurrentTaskId() == taskId)
            worker->StopFile(taskId);
    if (const auto found = FindTask(queues->waiting, taskId); found != queues->waiting.end()) {
        (*found)->fileStatus = TaskState::Stopped;
        (*found)->retryFlag = false;
    }
    return 0;
}

int UploadEngine::ResumeTask(int taskId) {
    if (taskId <= 0)
        return -1;
    Cache().SetRunning(taskId, true);
    bool check = false;
    {
        auto queues = m_queues.Lock();
        check = CheckAgain(*queues, taskId, TaskState::Waiting);
        if (const auto found = FindTask(queues->waiting, taskId); found != queues->waiting.end()) {
            (*found)->fileStatus = TaskState::Waiting;
            (*found)->retryFlag = true;
        }
    }
    // Outside the lock: a start waits for a join that is under way.
    if (check)
        Start();
    return 0;
}

int UploadEngine::DeleteTask(int taskId) {
    if (taskId <= 0)
        return -1;
    TaskPtr freed;
    {
        auto queues = m_queues.Lock();
        for (const auto& worker : queues->workers)
            if (worker->CurrentTaskId() == taskId)
                worker->StopFile(taskId);
        if (const auto found = FindTask(queues->waiting, taskId); found != queues->waiting.end()) {
            freed = std::move(*found);
            queues->waiting.erase(found);
        }
        if (const auto found = FindTask(queues->unchecked, taskId); found != queues->unchecked.end()) {
            freed = std::move(*found);
            queues->unchecked.erase(found);
        }
    }
    Cache().RemoveFile(taskId);
    return 0;
}

void UploadEngine::RunAllThreads(bool run) {
    const std::vector<UploadFileThread*> workers = Workers();
    // Outside the lock: a start waits for a join that is under way, and the ending run may hand its task back through
    // it.
    for (UploadFileThread* worker : workers)
        run ? worker->Start() : worker->Stop();
    run ? Start() : Stop();
}

void UploadEngine::ClearAll() {
    // The entries first: a task handed back after the queues are emptied finds its entry gone and is not queued.
    Cache().Clear(!m_policy.cloudDisk);
    DropAll();
}

void UploadEngine::DropAll(bool keepUnprepared) {
    Stop();
    std::deque<TaskPtr> preparing;
    std::list<TaskPtr> waiting;
    std::list<TaskPtr> unchecked;
    {
        auto queues = m_queues.Lock();
        unchecked = std::move(queues->unchecked);
        queues->unchecked.clear();
        if (keepUnprepared) {
            // A task whose check failed waits for a check too.
            for (TaskPtr& task : unchecked)
                queues->preparing.push_back(std::move(task));
        } else {
            preparing = std::move(queues->preparing);
            queues->preparing.clear();
        }
        waiting = std::move(queues->waiting);
        queues->waiting.clear();
        for (const auto& worker : queues->workers)
            worker->Stop();
    }
}

std::vector<int> UploadEngine::QueuedTaskIds() const {
    std::vector<int> ids;
    const auto queues = m_queues.Lock();
    for (const TaskPtr& task : queues->preparing)
        ids.push_back(task->taskId);
    for (const TaskPtr& task : queues->waiting)
        ids.push_back(task->taskId);
    for (const TaskPtr& task : queues->unchecked)
        ids.push_back(task->taskId);
    return ids;
}

void UploadEngine::JoinAll() {
    Join();
    const std::vector<UploadFileThread*> workers = Workers();
    // Outside the lock: a worker that ends hands its task back through it.
    for (UploadFileThread* worker : workers)
        worker->Join();
}

std::vector<UploadFileThread*> UploadEngine::Workers() const {
    std::vector<UploadFileThread*> workers;
    const auto queues = m_queues.Lock();
    for (const auto& worker : queues->workers)
        workers.push_back(worker.get());
    return workers;
}

size_t UploadEngine::WorkerCount() const {
    return m_queues.Lock()->workers.size();
}

void UploadEngine::SetObserver(FileHandleObserver* observer) {
    if (!observer)
        return;
    {
        const std::lock_guard hold(m_observerMutex);
        auto queues = m_queues.Lock();
        for (const auto& worker : queues->workers)
            worker->SetNotifyWindow(observer->GetNotifyWindow());
        m_observer = observer;
    }
    Start();
}

void UploadEngine::DetachObserver(const FileHandleObserver* observer) {
    // A call to the observer that is under way holds the lock: once it is ours, none still runs or starts.
    const std::lock_guard hold(m_observerMutex);
    FileHandleObserver* expected = const_cast<FileHandleObserver*>(observer);
    if (!m_observer.compare_exchange_strong(expected, nullptr))
        return;
    auto queues = m_queues.Lock();
    for (const auto& worker : queues->workers)
        worker->SetNotifyWindow(nullptr);
}

void UploadEngine::OnUploadIdKnown(int uploadId, int taskId) {
    if (const HeldObserver observer = HoldObserver(); observer && uploadId >= 0 && taskId > 0)
        observer->SetTaskUploadId(taskId, uploadId);
}

UploadManager& UploadManager::instance() {
    static UploadManager engine;
    return engine;
}

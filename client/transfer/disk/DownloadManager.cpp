#include "transfer/disk/DownloadManager.h"

#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/Path.h"
#include "service/DataManager.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/disk/DownloadFileThread.h"

#include <algorithm>

namespace {

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event, "");
}

template <class Queue>
auto FindTask(Queue& queue, const std::string& localPath) {
    return std::ranges::find_if(queue, [&](const DownloadTaskPtr& task) { return task->localPath == localPath; });
}

} // namespace

DownloadManager& DownloadManager::instance() {
    static DownloadManager manager;
    return manager;
}

DownloadManager::DownloadManager() = default;

DownloadManager::~DownloadManager() {
    StopLoader();
    std::vector<std::unique_ptr<DownloadFileThread>> workers;
    {
        auto state = m_state.Lock();
        for (const auto& worker : state->workers)
            worker->AbortTransfer();
        workers = std::move(state->workers);
    }
    m_cleared = true;
    // Outside the lock: a worker that ends hands its task back through it.
    workers.clear();
}

int DownloadManager::Init(HWND owner, DownloadListObserver* list) {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    return Init(owner, list, {.userId = user.userId, .userFolder = util::Path::GetUserFolderPath()});
}

int DownloadManager::Init(HWND owner, DownloadListObserver* list, const Account& account) {
    if (!owner || !list)
        return 0;
    StopLoader();
    const std::string folder = DownloadRecordStore::FolderOf(account.userFolder);
    std::list<DownloadTaskPtr> dropped;
    {
        auto state = m_state.Lock();
        state->owner = owner;
        state->list = list;
        if (state->userId != account.userId || state->recordFolder != folder) {
            // Another account's tasks never run under this one.
            state->userId = account.userId;
            state->reservations.Clear();
            dropped = std::move(state->queue);
            state->queue.clear();
            state->pausedWhileTaken.clear();
        }
        state->recordFolder = folder;
    }
    m_cleared = false;
    m_loader = std::jthread([this, folder](std::stop_token stop) { LoadRecords(stop, folder); });
    return 0;
}

void DownloadManager::StopLoader() {
    if (m_loader.joinable()) {
        m_loader.request_stop();
        m_loader.join();
    }
}

void DownloadManager::LoadRecords(std::stop_token stop, std::string folder) {
    const DownloadRecordStore records(folder);
    for (const std::string& file : records.List()) {
        if (stop.stop_requested() || m_cleared)
            return;
        auto task = records.Read(file);
        if (!task)
            continue;
        task->owner = m_state.Lock()->owner;
        AddTask(std::make_unique<DownloadTaskInfo>(std::move(*task)), true, false);
    }
}

int DownloadManager::AddTask(DownloadTaskPtr task, bool reserve, bool writeRecord) {
    // A worker empties and deletes the task's local file: only a partial download may be named.
    if (!task || !HasPartialExtension(task->localPath))
        return -1;
    const auto keepForItsAccount = [](const DownloadTaskInfo& stale) {
        // Left over from an account that was left: its record keeps it for that account.
        if (!DownloadRecordStore(stale.recordFolder).Write(stale))
            TS_LOG_WARNING("download record not kept at logout");
        return 0;
    };
    if (m_cleared)
        return keepForItsAccount(*task);
    HWND notify = nullptr;
    {
        auto state = m_state.Lock();
        if (task->recordFolder.empty())
            task->recordFolder = state->recordFolder;
        else if (task->recordFolder != state->recordFolder)
            return keepForItsAccount(*task);
        if (!reserve && !state->reservations.IsUsed(task->localPath)) {
            TS_LOG_INFO("a deleted download is not queued again");
            return 0;
        }
        if (const auto paused = state->pausedWhileTaken.extract(task->localPath);
            !paused.empty() && paused.mapped() && task->state == DownloadState::Paused)
            task->state = DownloadState::Downloading;
        if (reserve) {
            const auto outcome = state->reservations.Reserve(task->localPath, task->name, task->md5);
            if (outcome != LocalNameReservations::Outcome::Reserved) {
                TS_LOG_INFO("download not queued: %s", outcome == LocalNameReservations::Outcome::Duplicate
                                                           ? "the file goes there already"
                                                           : "no local name");
                return 0;
            }
            if (state->list) {
                const bool waits = task->state == DownloadState::Downloading ||
                                   task->state == DownloadState::Finished || task->state == DownloadState::Waiting;
                if (waits && state->list->IsDownloadLimitReached())
                    task->state = DownloadState::Waiting;
                notify = state->list->GetNotifyWindow();
            }
        }
    }
    if (writeRecord && !DownloadRecordStore(task->recordFolder).Write(*task)) {
        auto state = m_state.Lock();
        state->reservations.Release(task->localPath);
        return -1;
    }
    // The list gets a copy: the task itself may be taken and freed by a worker before the list reads it.
    if (notify)
        base::PostOwned(notify, WM_DOWNLOAD_ADDED, std::make_unique<DownloadTaskInfo>(*task));
    const bool start = task->state == DownloadState::Downloading;
    const std::string path = task->localPath;
    m_state.Lock()->queue.push_back(std::move(task));
    if (start)
        StartFile(path, false);
    return 0;
}

DownloadFileThread* DownloadManager::WorkerFor(State& state, const std::string& localPath) {
    for (const auto& worker : state.workers)
        if (worker->CurrentPath() == localPath) {
            TS_LOG_INFO("find thread, start to download");
            return worker.get();
        }
    if (state.workers.size() < kMaxWorkers) {
        const std::string name = "disk_download_file_" + std::to_string(state.threadCounter++);
        TS_LOG_INFO("create thread: [%s]", name.c_str());
        state.workers.push_back(std::make_unique<DownloadFileThread>(*this, name));
        if (const int64_t limit = m_workerSpeedLimit; limit >= 0)
            state.workers.back()->SetSpeedLimit(limit);
        return state.workers.back().get();
    }
    // A busy worker is never taken from its transfer: the task waits for one to be free.
    const auto idle = std::ranges::find_if(state.workers, [](const auto& worker) { return worker->IsIdle(); });
    return idle != state.workers.end() ? idle->get() : nullptr;
}

void DownloadManager::StartFile(const std::string& localPath, bool force) {
    if (localPath.empty() || m_cleared)
        return;
    DownloadFileThread* worker = nullptr;
    {
        auto state = m_state.Lock();
        if (const auto found = FindTask(state->queue, localPath); found != state->queue.end()) {
            DownloadTaskInfo& task = **found;
            if (force)
                task.state = DownloadState::Downloading;
            else if (task.state == DownloadState::Finished || task.state == DownloadState::Deleted)
                task.state = DownloadState::Waiting;
        } else if (const auto paused = state->pausedWhileTaken.find(localPath);
                   force && paused != state->pausedWhileTaken.end()) {
            paused->second = true;
        }
        worker = WorkerFor(*state, localPath);
    }
    // Outside the lock: a start waits for a join that is under way, and the ending run may hand its task back through
    // it.
    // Workers live as long as the manager.
    if (worker)
        worker->StartFile(localPath);
}

void DownloadManager::StopFile(const std::string& localPath, bool deleted) {
    if (localPath.empty())
        return;
    auto state = m_state.Lock();
    for (const auto& worker : state->workers)
        worker->StopFile(localPath, deleted);
    if (const auto found = FindTask(state->queue, localPath); found == state->queue.end()) {
        if (deleted)
            state->pausedWhileTaken.erase(localPath);
        else
            state->pausedWhileTaken[localPath] = false;
    } else if ((*found)->state != DownloadState::Finished) {
        (*found)->state = deleted ? DownloadState::Deleted : DownloadState::Paused;
    }
}

void DownloadManager::SetWaiting(const std::string& localPath) {
    if (localPath.empty())
        return;
    auto state = m_state.Lock();
    if (const auto found = FindTask(state->queue, localPath); found != state->queue.end())
        (*found)->state = DownloadState::Waiting;
}

int DownloadManager::DeleteTask(const std::string& localPath) {
    if (localPath.empty())
        return -1;
    DownloadTaskPtr freed;
    std::string folder;
    {
        auto state = m_state.Lock();
        state->reservations.Release(localPath);
        state->pausedWhileTaken.erase(localPath);
        for (const auto& worker : state->workers)
            worker->StopFile(localPath, true);
        if (const auto found = FindTask(state->queue, localPath); found != state->queue.end()) {
            freed = std::move(*found);
            state->queue.erase(found);
        }
        folder = freed ? freed->recordFolder : state->recordFolder;
    }
    // Only a partial download is ever deleted: a path from a record names nothing else.
    if (HasPartialExtension(localPath))
        base::RemoveFile(localPath);
    DownloadRecordStore(folder).Remove(localPath);
    return 0;
}

int DownloadManager::SetRecordState(const std::string& localPath, DownloadState state) {
    if (localPath.empty())
        return -1;
    const std::string folder = m_state.Lock()->recordFolder;
    return DownloadRecordStore(folder).SetState(localPath, state) ? 0 : -1;
}

void DownloadManager::RunAllThreads(bool run) {
    std::vector<DownloadFileThread*> workers;
    {
        // Named: a lock made in a range-for's range would end before the loop.
        const auto state = m_state.Lock();
        for (const auto& worker : state->workers)
            workers.push_back(worker.get());
    }
    for (DownloadFileThread* worker : workers)
        run ? worker->Start() : worker->Stop();
}

void DownloadManager::ClearAll() {
    m_cleared = true;
    if (m_loader.joinable())
        m_loader.request_stop();
    std::list<DownloadTaskPtr> dropped;
    {
        auto state = m_state.Lock();
        for (const auto& worker : state->workers)
            worker->AbortTransfer();
        dropped = std::move(state->queue);
        state->queue.clear();
        state->pausedWhileTaken.clear();
        state->reservations.Clear();
        state->list = nullptr;
        state->owner = nullptr;
        state->recordFolder.clear();
        state->threadCounter = 1;
    }
}

bool DownloadManager::CheckDownloadFileIsRunning(const ExitQuestion& ask) {
    if (m_state.Lock()->reservations.FileCount() == 0)
        return false;
    if (ask) {
        Report("filedownstopdialog_show");
        if (!ask(kExitQuestion)) {
            Report("filedownstopdialog_no_click");
            return true;
        }
    }
    Report("filedownstopdialog_yes_click");
    return false;
}

bool DownloadManager::HasMd5(const std::string& md5) const {
    return m_state.Lock()->reservations.HasMd5(md5);
}

void DownloadManager::RemoveFileRows(const std::string& md5) {
    DownloadListObserver* list = md5.empty() ? nullptr : m_state.Lock()->list;
    if (list)
        list->RemoveFileRows(md5);
}

void DownloadManager::PauseFileRows(const std::string& md5) {
    DownloadListObserver* list = md5.empty() ? nullptr : m_state.Lock()->list;
    if (list)
        list->PauseFileRows(md5);
}

void DownloadManager::ClearObserver(const DownloadListObserver* list) {
    auto state = m_state.Lock();
    if (state->list == list)
        state->list = nullptr;
}

DownloadTaskPtr DownloadManager::NextTask(BaseThread* stopWhenNone) {
    DownloadTaskPtr task;
    {
        auto state = m_state.Lock();
        const auto found = std::ranges::find_if(state->queue, [](const DownloadTaskPtr& queued) {
            return !queued->localPath.empty() && queued->size > 0 && IsTakeableState(queued->state);
        });
        if (found == state->queue.end()) {
            if (stopWhenNone)
                stopWhenNone->Stop();
            return nullptr;
        }
        task = std::move(*found);
        state->queue.erase(found);
    }
    task->state = DownloadState::Downloading;
    task->downloaded = CommonUtil::GetFileSize(task->localPath);
    return task;
}

void DownloadManager::ReleaseTask(DownloadTaskPtr task) {
    if (task)
        m_state.Lock()->pausedWhileTaken.erase(task->localPath);
    task.reset();
}

void DownloadManager::JoinAll() {
    if (m_loader.joinable())
        m_loader.join();
    std::vector<DownloadFileThread*> workers;
    {
        const auto state = m_state.Lock();
        for (const auto& worker : state->workers)
            workers.push_back(worker.get());
    }
    for (DownloadFileThread* worker : workers)
        worker->Join();
}

size_t DownloadManager::WorkerCount() const {
    return m_state.Lock()->workers.size();
}

void DownloadManager::SetWorkerSpeedLimit(int64_t bytesPerSecond) {
    m_workerSpeedLimit = bytesPerSecond;
}

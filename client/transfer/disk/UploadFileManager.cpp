#include "transfer/disk/UploadFileManager.h"

#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/Path.h"
#include "base/Time.h"
#include "service/DataManager.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/engine/UploadCacheFileManager.h"

#include <algorithm>

namespace {

UploadCacheFileManager& Cache() {
    return UploadCacheFileManager::instance();
}

void Report(const char* event, const std::string& parameters = {}) {
    util::Report::instance().ReportStatInfo(event, parameters);
}

std::string IdParameter(int taskId) {
    return "{\"id\":" + std::to_string(taskId) + "}";
}

} // namespace

UploadFileManager& UploadFileManager::instance() {
    static UploadFileManager engine;
    return engine;
}

UploadFileManager::UploadFileManager() : UploadEngine({.workerPrefix = "disk_upload_file_", .cloudDisk = true}) {}

UploadFileManager::~UploadFileManager() {
    // The engine's thread calls this class's OnPrepared: it ends before this part of the object does.
    Join();
}

void UploadFileManager::SetAccountSource(std::function<Account()> source) {
    m_accountSource = std::move(source);
}

std::shared_ptr<UploadRecordStore> UploadFileManager::Records() const {
    if (auto records = m_state.Lock()->records)
        return records;
    const Account account =
        m_accountSource ? m_accountSource()
                        : Account{CDataManager::instance().GetUserInfo().userId, util::Path::GetUserFolderPath()};
    auto state = m_state.Lock();
    if (!state->records) {
        state->userId = account.userId;
        state->records = std::make_shared<UploadRecordStore>(UploadRecordStore::FolderOf(account.userFolder));
    }
    return state->records;
}

void UploadFileManager::SetObserver(FileHandleObserver* observer) {
    if (!observer)
        return;
    const Account account =
        m_accountSource ? m_accountSource()
                        : Account{CDataManager::instance().GetUserInfo().userId, util::Path::GetUserFolderPath()};
    const std::string folder = UploadRecordStore::FolderOf(account.userFolder);
    {
        auto state = m_state.Lock();
        state->stopping = false;
        // The user folder follows the way of logging in too: the same account back by another way reads its records
        // from that login's folder, and so must write them there.
        if (!state->records || state->userId != account.userId || state->records->Folder() != folder) {
            state->userId = account.userId;
            state->index.clear();
            state->records = std::make_shared<UploadRecordStore>(folder);
        }
    }
    UploadEngine::SetObserver(observer);
}

int UploadFileManager::UploadLocalFile(const std::string& path, int64_t size, bool sync, const std::string&) {
    TaskPtr task;
    {
        const HeldObserver observer = HoldObserver();
        if (path.empty() || size <= 0 || !observer)
            return -1;
        task = std::make_unique<UploadTask>(UploadTask{.fileStatus = TaskState::Running,
                                                       .fileSize = size,
                                                       .localPath = path,
                                                       .isPad = false,
                                                       .isSyncPan = true,
                                                       .retryFlag = true});
        task->fileName = CommonUtil::GetFileNameFromPath(path);
        task->fileType = CommonUtil::GetFileTypeByExt(task->fileName);
        task->taskId = NewTaskId();
        task->recordPath = Records()->PathFor(task->taskId);
        const int id = task->taskId;
        m_state.Lock()->index[id] = {.localPath = path, .fileSize = size};
        TS_LOG_INFO("local add file ->%d", id);
        Cache().SetRunning(id, true);
        Report("disk_padlist_add_list", IdParameter(id));
        observer->AddFileData(id, task->fileName, size, sync);
    }
    QueueForPreparation(std::move(task));
    return 0;
}

int UploadFileManager::AddRequestUploadFileData(TaskPtr task) {
    if (!task || task->fileSize <= 0 || task->localPath.empty())
        return -1;
    task->isPad = false;
    task->isSyncPan = true;
    if (!base::FileExists(task->localPath)) {
        task->fileStatus = TaskState::FileMissing;
        task->retryFlag = false;
    }
    if (task->taskId < 1)
        task->taskId = NewTaskId();
    const auto records = Records();
    // A record read for the account that was just left would otherwise be uploaded for the next one.
    if (!task->recordPath.empty() && task->recordPath != records->PathFor(task->taskId)) {
        TS_LOG_WARNING("upload %d belongs to another account", task->taskId);
        return -1;
    }
    task->recordPath = records->PathFor(task->taskId);
    const int id = task->taskId;
    {
        // Taken back twice, one upload would run on two workers. One still waiting for its check from before its
        // account was left comes back by itself once checked.
        auto state = m_state.Lock();
        if (state->leftInCheck.contains(id) ||
            !state->index.emplace(id, IndexEntry{.localPath = task->localPath, .fileSize = task->fileSize}).second)
            return -1;
    }
    // The entry first: the upload id is kept only in an entry that exists, and deleting the task needs it.
    Cache().SetRunning(id, task->fileStatus != TaskState::FileMissing && task->fileStatus != TaskState::Stopped);
    if (task->id > 0)
        Cache().SaveUploadId(id, false, task->id);
    TS_LOG_INFO("cache add file ->%d", id);
    Report("disk_padlist_add_list", IdParameter(id));
    const std::string fileName = task->fileName;
    const int64_t size = task->fileSize;
    if (const HeldObserver observer = HoldObserver())
        observer->AddFileData(id, fileName, size, false);
    QueueForPreparation(std::move(task));
    return 0;
}

bool UploadFileManager::OnPrepared(UploadTask& task, bool prepared) {
    const int id = task.taskId;
    bool duplicate = false;
    bool left = false;
    {
        auto state = m_state.Lock();
        // Its account was left while it waited for its check: it goes on only if that account is back.
        if (state->leftInCheck.erase(id) > 0) {
            left = state->stopping || !state->records || task.recordPath != state->records->PathFor(id);
            if (!left)
                state->index.emplace(id, IndexEntry{.localPath = task.localPath, .fileSize = task.fileSize});
        }
        const auto entry = state->index.find(id);
        if (entry == state->index.end()) {
            // Deleted while it was being prepared, unless its account was left meanwhile.
            if (!left)
                return false;
        } else {
            duplicate = !task.md5.empty() && std::ranges::any_of(state->index, [&](const auto& other) {
                return other.first != id && other.second.md5 == task.md5;
            });
            if (duplicate)
                state->index.erase(entry);
            else
                entry->second.md5 = task.md5;
        }
    }
    if (left)
        return KeepOnlyRecord(task, prepared);
    const HeldObserver observer = HoldObserver();
    const HWND window = observer ? observer->GetNotifyWindow() : nullptr;
    if (duplicate) {
        // A restored duplicate would otherwise come back, and be dropped again, at every start.
        Cache().RemoveFile(id);
        Records()->Remove(id);
        if (window)
            PostMessageW(window, WM_UPLOAD_DUPLICATE, id, 0);
        return false;
    }
    if (task.addTime <= 0)
        task.addTime = CommonUtil::GetTimeStampMs();
    // An upload that failed before a restart comes back failed, for the user to retry: shown as running, it would
    // hold one of the running places without ever being started.
    const bool failedBefore = task.fileStatus == TaskState::Failed && !task.retryFlag;
    task.fileStatus = observer && observer->IsUploadLimitReached(id) ? TaskState::Waiting : TaskState::Running;
    if (failedBefore)
        task.fileStatus = TaskState::Failed;
    if (!prepared) {
        task.fileStatus = TaskState::FileMissing;
        task.retryFlag = false;
        if (window)
            PostMessageW(window, WM_UPLOAD_STATE, id, static_cast<LPARAM>(UploadStatus::FileNotFound));
    } else if (!Cache().IsRunning(id)) {
        task.fileStatus = TaskState::Stopped;
        task.retryFlag = false;
    }
    if (window)
        base::PostOwned(window, WM_UPLOAD_TASK_READY, std::make_unique<UploadTask>(task));
    return true;
}

bool UploadFileManager::KeepOnlyRecord(UploadTask& task, bool prepared) {
    // Unchecked, it has no content digest, without which no record is read back.
    if (!prepared)
        return false;
    if (task.addTime <= 0)
        task.addTime = CommonUtil::GetTimeStampMs();
    if (!Cache().IsRunning(task.taskId)) {
        task.fileStatus = TaskState::Stopped;
        task.retryFlag = false;
    }
    if (SaveTaskRecord(task) != 0)
        TS_LOG_WARNING("upload record of %d not written", task.taskId);
    return false;
}

int UploadFileManager::AddTask(TaskPtr task, bool resume) {
    if (!task || task->md5.empty())
        return -1;
    const auto records = Records();
    bool keepOnlyRecord = false;
    bool deleted = false;
    {
        const auto state = m_state.Lock();
        // After a logout, or handed back by a worker for an account that was left: only its record keeps it.
        keepOnlyRecord =
            state->stopping || (!task->recordPath.empty() && task->recordPath != records->PathFor(task->taskId));
        deleted = !state->index.contains(task->taskId);
    }
    if (!keepOnlyRecord && deleted)
        return -1;
    ResumedWhileEnding(*task);
    // Saved before it is queued: once queued, a worker may take it and free it.
    if (SaveTaskRecord(*task) != 0)
        TS_LOG_WARNING("upload record of %d not written", task->taskId);
    if (keepOnlyRecord)
        return 0;
    return UploadEngine::AddTask(std::move(task), resume);
}

bool UploadFileManager::StillWanted(const UploadTask& task) const {
    // Its record was saved before: a task whose account was left meanwhile keeps only that.
    const auto state = m_state.Lock();
    return !state->stopping && state->index.contains(task.taskId);
}

int UploadFileManager::SaveTaskRecord(const UploadTask& task) {
    if (task.localPath.empty())
        return -1;
    // The task's own record path, in the folder of the account that made it.
    return Records()->Write(task) ? 0 : -1;
}

void UploadFileManager::OnUploadServerKnown(int taskId, const std::string& server, int uploadId) {
    if (taskId <= 0)
        return;
    OnUploadIdKnown(uploadId, taskId);
    Records()->Rewrite(taskId, [&](UploadTask& task) {
        task.panServer = server;
        task.id = uploadId;
    });
}

int UploadFileManager::UpdateRecord(int taskId, TaskState state, int64_t bytesDone) {
    if (taskId <= 0)
        return -1;
    const auto records = Records();
    if (!base::FileExists(records->PathFor(taskId)))
        return 0;
    return records->Rewrite(taskId,
                            [&](UploadTask& task) {
                                task.fileStatus = state;
                                task.bytesDone = bytesDone;
                            })
               ? 0
               : -1;
}

bool UploadFileManager::HasTask(int taskId) const {
    return m_state.Lock()->index.contains(taskId);
}

int UploadFileManager::DeleteTask(int taskId, bool deleteRecord) {
    if (taskId <= 0)
        return -1;
    UploadEngine::DeleteTask(taskId);
    m_state.Lock()->index.erase(taskId);
    if (deleteRecord)
        Records()->Remove(taskId);
    return 0;
}

int UploadFileManager::DeleteTasksByMd5(const std::string& md5) {
    if (md5.empty())
        return -1;
    int id = 0;
    {
        auto state = m_state.Lock();
        const auto found =
            std::ranges::find_if(state->index, [&](const auto& entry) { return entry.second.md5 == md5; });
        if (found == state->index.end())
            return 0;
        id = found->first;
        state->index.erase(found);
    }
    if (Observer())
        DeleteTask(id, true);
    return 0;
}

std::string UploadFileManager::GetUploadFolder() const {
    return Records()->Folder();
}

std::string UploadFileManager::GetRecordFilePath(int taskId) const {
    return Records()->PathFor(taskId);
}

int UploadFileManager::ReadRecordFile(UploadTask& task, const std::string& path) const {
    // The record path stays in the folder the file lies in: one listed before an account switch still names the
    // account that was left, and the engine does not take it for the next one.
    const size_t slash = path.find_last_of("\\/");
    auto read = UploadRecordStore(slash == std::string::npos ? std::string() : path.substr(0, slash)).Read(path);
    if (!read)
        return -1;
    task = std::move(*read);
    return 0;
}

bool UploadFileManager::CheckUploadFileIsRunning(const ExitQuestion& ask) {
    if (!Observer() || m_state.Lock()->index.empty())
        return false;
    if (ask) {
        Report("fileupstopdialog_show");
        if (!ask(kExitQuestion)) {
            Report("fileupstopdialog_no_click");
            return true;
        }
    }
    Report("fileupstopdialog_yes_click");
    return false;
}

void UploadFileManager::ClearAll() {
    std::set<int> checked;
    {
        auto state = m_state.Lock();
        state->stopping = true;
        for (const auto& [id, entry] : state->index)
            (entry.md5.empty() ? state->leftInCheck : checked).insert(id);
        state->index.clear();
    }
    // A part under way ends at its next report. A task not checked yet keeps its flag, which tells its record whether
    // the user paused it.
    for (const int id : checked)
        Cache().SetRunning(id, false);
    // Those that wait for their check are checked when the engine next runs, for their records alone.
    DropAll(true);
    DetachObserver(Observer());
}

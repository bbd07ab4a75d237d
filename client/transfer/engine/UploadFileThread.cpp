/*
 * Runs one worker of an engine's pool: a loop takes a task from the engine, leads it through its
 * checks, then sends its parts one after another. A task that can't go on is dropped or goes back
 * through the engine's AddTask, and the window learns of progress and results by posted messages.
 * StartFile and StopFile steer a running worker through the cache's running flag and the request
 * registered in m_currentPart. m_context, filled by the instant upload check, tells the part loop
 * where to begin, so that check must come first.
 */
#include "transfer/engine/UploadFileThread.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/Threads.h"
#include "service/api/CloudDisk.h"
#include "service/api/Config.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/engine/UploadCacheFileManager.h"

#include <algorithm>
#include <fstream>

namespace {

using namespace std::chrono_literals;

// In the three checks this is the total number of attempts; in UploadParts it counts failures in a
// row, as a part that went through resets it.
constexpr int kTries = 3;
constexpr auto kRetryPause = 1s;
constexpr auto kIdlePause = 1s;
// Ten minutes without a task end a worker, unless a task waits for a place.
constexpr int kIdlePasses = 600;
constexpr int kNoSpace = 1103054;

UploadCacheFileManager& Cache() {
    return UploadCacheFileManager::instance();
}

// Reads one part whole into memory. A short read counts as a failure, so a file that shrank never
// yields a padded part: offset 8 and length 4 in a file of 10 bytes read only 2, and nullopt comes
// back.
std::optional<std::string> ReadPart(const std::string& path, int64_t offset, int64_t length) {
    std::ifstream file(base::FsPath(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string data(static_cast<size_t>(length), '\0');
    file.seekg(offset);
    file.read(data.data(), length);
    if (file.gcount() != length)
        return std::nullopt;
    return data;
}

} // namespace

UploadFileThread::UploadFileThread(FileHandleMangerObserver& engine, std::string name, HWND notifyWindow)
    : BaseThread(std::move(name)), m_engine(engine), m_notifyWindow(notifyWindow) {}

// The thread runs DoRun on this object's members, so it has to end here; by the time the base
// destructor runs, those members are gone.
UploadFileThread::~UploadFileThread() {
    Join();
}

// Returns 0 when this worker was started, already has the task, is between tasks, or was told to
// give way; -1 for an id below 1, or when it is busy with another task and `now` is false. The
// running flag is set before the thread starts, because CheckTaskAlive hands back a task whose
// flag is off.
int UploadFileThread::StartFile(int taskId, bool now) {
    if (taskId <= 0)
        return -1;
    Cache().SetRunning(taskId, true);
    if (!IsRunning()) {
        TS_LOG_INFO("start, %d", taskId);
        Start();
        return 0;
    }
    // DoRun sets -1 while it looks for a task, so such a worker needs no interruption.
    if (m_currentTaskId == taskId || m_currentTaskId < 0)
        return 0;
    if (!now)
        return -1;
    // Under the lock: the part's request lives on the worker's stack only while the lock names it.
    if (const auto part = m_currentPart.Lock(); *part)
        (*part)->ClearActive();
    return 0;
}

// The flag goes first: a worker still in its checks has no request to cancel and notices the stop
// only at the next CheckTaskAlive.
int UploadFileThread::StopFile(int taskId) {
    Cache().SetRunning(taskId, false);
    if (taskId == m_currentTaskId)
        if (const auto part = m_currentPart.Lock(); *part)
            (*part)->ClearActive();
    return 0;
}

void UploadFileThread::SetNotifyWindow(HWND window) {
    m_notifyWindow = window;
}

void UploadFileThread::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    // The window is read once, so the handle tested is also the one posted to. Without a window
    // the message is dropped.
    if (const HWND window = m_notifyWindow)
        PostMessageW(window, message, wParam, lParam);
}

void UploadFileThread::Report(const char* event, int taskId) const {
    if (taskId > 0)
        util::Report::instance().ReportStatInfo(event, "{\"id\":" + std::to_string(taskId) + "}");
}

void UploadFileThread::DoRun(std::stop_token stop) {
    // A positive limit survives into later starts of this worker. A failed request goes on with
    // the limit SendLimitFrom gives for an empty list.
    if (m_sendLimit <= 0) {
        const auto reply = api::RequestConfigs({upload::kSpeedLimitCode}).Run(stop);
        m_sendLimit = upload::SendLimitFrom(reply.Ok() ? reply.value : std::vector<ConfigItem>());
    }
    for (int idle = kIdlePasses; !stop.stop_requested();) {
        m_currentTaskId = -1;
        // Empty looks count 600 down to 1, about a second apart: the first 599 use TakeNextTask,
        // and from 1 on TakeNextTaskOrStop is used. A task found sets the count back to 600.
        TaskPtr task = idle > 1 ? m_engine.TakeNextTask() : m_engine.TakeNextTaskOrStop(*this);
        if (!task) {
            // The last look stops the worker, unless a task waits for a place: then each look is the last.
            idle = std::max(idle - 1, 1);
            base::SleepFor(stop, kIdlePause);
            continue;
        }
        m_currentTaskId = task->taskId;
        Send(std::move(task), stop);
        idle = kIdlePasses;
    }
    m_currentTaskId = -1;
    // The worker object stays for the next start; its connections need not.
    m_http.Close();
}

// The checks take the task by reference and, when they return false, have already handed it on or
// dropped it; the caller must then return without touching it. That is why the id is copied first.
void UploadFileThread::Send(TaskPtr task, const std::stop_token& stop) {
    const int id = task->taskId;
    if (task->localPath.empty() || task->fileSize <= 0) {
        Post(WM_UPLOAD_STATE, id, static_cast<LPARAM>(UploadStatus::FileNotFound));
        return;
    }
    if (task->fileStatus == TaskState::Uploaded)
        return NotifyFinished(*task);
    // Asked again after the steps below, since their requests and retries can take seconds in
    // which the user may pause or delete the task.
    if (!CheckTaskAlive(task))
        return;
    TS_LOG_INFO("run file -> %d", id);
    Report("check_file_url", id);
    // A server known from an earlier run is kept and not asked for again.
    if (task->panServer.empty() && !FindUploadServer(task, stop))
        return;
    if (!CheckTaskAlive(task))
        return;
    Report("check_file_space", id);
    if ((!task->isPad || task->isSyncPan) && !CheckUploadSpace(task, stop))
        return;
    if (!CheckTaskAlive(task))
        return;
    Report("check_file_speed", id);
    // The order matters: after a failed instant upload check the task is moved away, and the short
    // circuit keeps CheckTaskAlive from using it.
    if (!CheckInstantUpload(task, stop) || !CheckTaskAlive(task))
        return;
    if (m_context.finished) {
        NotifyFinished(*task);
        m_context = {};
        return;
    }
    m_engine.OnUploadServerKnown(id, task->panServer, task->id);
    Report("check_file_chunk", id);
    const PartsOutcome outcome = UploadParts(*task, stop);
    m_context = {};
    if (outcome.finished)
        return;
    task->retryFlag = false;
    // The order of cases decides: a deleted task must not be queued again even if the worker is
    // stopping, and a stopping worker hands its task back for a later run rather than as failed.
    if (outcome.deleted) {
        TS_LOG_WARNING("delete %d", id);
    } else if (stop.stop_requested()) {
        HandBackStopped(std::move(task));
    } else if (outcome.stopped) {
        task->fileStatus = TaskState::Stopped;
        TS_LOG_INFO("upload stop, %d", id);
        m_engine.AddTask(std::move(task), false);
    } else {
        // UploadParts reports a missing file only through the task's state, which is kept here;
        // for other failures the state becomes Failed.
        const UploadStatus status =
            task->fileStatus == TaskState::FileMissing ? UploadStatus::FileNotFound : UploadStatus::UploadFailed;
        if (status == UploadStatus::UploadFailed)
            task->fileStatus = TaskState::Failed;
        // Queued before the message is posted, so a window that reacts to it finds the task
        // already handed back.
        m_engine.AddTask(std::move(task), false);
        Post(WM_UPLOAD_STATE, id, static_cast<LPARAM>(status));
    }
}

// True only when the file exists and the task's flag is on. A missing file is looked for first, so
// it wins over a pause.
bool UploadFileThread::CheckTaskAlive(TaskPtr& task) {
    const int id = task->taskId;
    if (!base::FileExists(task->localPath)) {
        task->fileStatus = TaskState::FileMissing;
        m_engine.AddTask(std::move(task), false);
        Post(WM_UPLOAD_STATE, id, static_cast<LPARAM>(UploadStatus::FileNotFound));
        return false;
    }
    if (Cache().IsRunning(id))
        return true;
    if (Cache().HasFile(id)) {
        // Paused while the worker held it: it goes back paused, and its record says so (a resume meanwhile is seen
        // as the task is queued).
        task->fileStatus = TaskState::Stopped;
        task->retryFlag = false;
        m_engine.AddTask(std::move(task), false);
    } else {
        // No record is left, so the task was deleted and must not return to the queue.
        task.reset();
    }
    return false;
}

// Takes the task over, so callers must not use it afterwards. It is queued first, then the window
// is told.
void UploadFileThread::FailTask(TaskPtr task, UploadStatus status) {
    const int id = task->taskId;
    task->retryFlag = false;
    if (status == UploadStatus::NoUploadServer)
        // It keeps its state for a retry, but no longer runs: queued running, it would be taken again at once.
        Cache().SetRunning(id, false);
    else
        task->fileStatus = TaskState::Failed;
    m_engine.AddTask(std::move(task), false);
    Post(WM_UPLOAD_STATE, id, static_cast<LPARAM>(status));
}

void UploadFileThread::HandBackStopped(TaskPtr task) {
    // Only a task interrupted while Running is flagged; one whose file went missing, for example,
    // goes back with the flag off.
    task->retryFlag = task->fileStatus == TaskState::Running;
    m_engine.AddTask(std::move(task), false);
}

// For a retry loop that ended without an answer. A stop of the worker is no failure of the task,
// so it then keeps its state and the window hears nothing.
void UploadFileThread::GiveUpStep(TaskPtr task, const std::stop_token& stop) {
    if (stop.stop_requested())
        HandBackStopped(std::move(task));
    else
        FailTask(std::move(task), UploadStatus::NetworkError);
}

bool UploadFileThread::FindUploadServer(TaskPtr& task, const std::stop_token& stop) {
    const bool device = !m_engine.IsCloudDiskEngine();
    for (int tries = kTries; tries > 0 && !stop.stop_requested(); --tries) {
        const auto reply =
            api::RequestPanUploadServer(task->isSyncPan, device ? task->padCodeList : std::string()).Run(stop);
        if (reply.Ok()) {
            // A good reply that names no server is final: it fails the task at once, while a
            // failed request is tried again.
            if (reply->uploadServer.empty()) {
                FailTask(std::move(task), UploadStatus::NoUploadServer);
                return false;
            }
            task->panServer = reply->uploadServer;
            task->idcId = reply->idcId;
            return true;
        }
        TS_LOG_WARNING("upload server, %d, %s", reply.code, reply.message.c_str());
        base::SleepFor(stop, kRetryPause);
    }
    GiveUpStep(std::move(task), stop);
    return false;
}

bool UploadFileThread::CheckUploadSpace(TaskPtr& task, const std::stop_token& stop) {
    for (int tries = kTries; tries > 0 && !stop.stop_requested(); --tries) {
        const auto reply = api::RequestCheckPanUpload(task->fileSize).Run(stop);
        // Either form of refusal is a definite answer and is not retried; other error codes are.
        if (reply.code == kNoSpace || (reply.Ok() && !reply->uploadAllowedFlag)) {
            TS_LOG_INFO("error, memory is not enough");
            FailTask(std::move(task), UploadStatus::NoSpace);
            return false;
        }
        if (reply.Ok())
            return true;
        TS_LOG_ERROR("error, code = %d", reply.code);
        base::SleepFor(stop, kRetryPause);
    }
    GiveUpStep(std::move(task), stop);
    return false;
}

bool UploadFileThread::CheckInstantUpload(TaskPtr& task, const std::stop_token& stop) {
    const std::string url = task->panServer + "/pan/speedUpload";
    const upload::Form form = upload::SpeedUploadForm(*task, !m_engine.IsCloudDiskEngine());
    for (int tries = kTries; tries > 0 && !stop.stop_requested(); --tries) {
        const upload::ServerReply reply = upload::PostForm(m_http, url, form, stop);
        const upload::CheckReply check = upload::ReadSpeedUpload(reply, task->fileSize);
        if (check.outcome != upload::CheckOutcome::Refused) {
            m_context = check.context;
            // An id of 1 or more is kept; anything lower counts as not assigned yet.
            if (task->id < 1)
                task->id = m_context.userPanUploadId;
            Cache().SaveUploadId(task->taskId, task->isPad, m_context.userPanUploadId);
            return true;
        }
        TS_LOG_WARNING("data error, %d, %s", reply.result, reply.ResultInfo().c_str());
        base::SleepFor(stop, kRetryPause);
    }
    GiveUpStep(std::move(task), stop);
    return false;
}

// An empty outcome covers a missing file, used-up tries and a stopping worker; Send tells them
// apart by the task's state and the stop token. If a part fails twice and then goes through, the
// next one has three tries again.
UploadFileThread::PartsOutcome UploadFileThread::UploadParts(UploadTask& task, const std::stop_token& stop) {
    int part = upload::FirstMissingPart(m_context.presentParts);
    Post(WM_UPLOAD_PART_DONE, task.taskId, static_cast<LPARAM>(upload::BytesBefore(m_context, task.fileSize, part)));
    for (int tries = kTries; tries > 0 && !stop.stop_requested();) {
        bool finished = false;
        bool aborted = false;
        const int result = UploadPart(task, part, stop, finished, aborted);
        // Looked at before the result, so a task deleted during its last part is not announced as
        // finished.
        if (!Cache().HasFile(task.taskId))
            return {.deleted = true};
        if (finished) {
            NotifyFinished(task);
            return {.finished = true};
        }
        if (task.fileStatus == TaskState::FileMissing)
            return {};
        if (result == 0) {
            ++part;
            tries = kTries;
        } else if (aborted && !stop.stop_requested()) {
            // Also a stop between two parts, which ends the next part before it connects: no failed try.
            return {.stopped = true};
        } else {
            --tries;
            base::SleepFor(stop, kRetryPause);
        }
    }
    return {};
}

// Returns 0 when the part was sent or none is left, which sets `finished`. The early returns leave
// `aborted` untouched, so the caller must pass both flags in as false.
int UploadFileThread::UploadPart(UploadTask& task, int part, const std::stop_token& stop, bool& finished,
                                 bool& aborted) {
    const std::optional<upload::PartPlan> plan = upload::PlanPart(m_context, task.fileSize, part);
    if (!plan) {
        finished = true;
        return 0;
    }
    TS_LOG_WARNING("%d -> %d", task.taskId, part);
    if (!base::FileExists(task.localPath)) {
        task.fileStatus = TaskState::FileMissing;
        return -1;
    }
    std::optional<std::string> data = ReadPart(task.localPath, plan->offset, plan->length);
    // Counts as an ordinary failed try: after the pause the part is read again.
    if (!data) {
        TS_LOG_INFO("%d , local file not readable", task.taskId);
        return -1;
    }
    const int id = task.taskId;
    // The second callback lets the request see the flag StopFile clears, even when the stop came
    // before the request was registered.
    HttpUploadRequest request([this, id](int64_t sent) { Post(WM_UPLOAD_BYTES, id, static_cast<LPARAM>(sent)); },
                              [id] { return Cache().IsRunning(id); });
    *m_currentPart.Lock() = &request;
    const HttpUploadRequest::Result result = request.UploadFile(
        m_http, task.panServer + "/pan/resumeUpload",
        upload::PartForm(task, m_context, part, *plan, std::move(*data), task.isPad), m_sendLimit, stop);
    *m_currentPart.Lock() = nullptr;
    // Both are needed: StartFile with `now` cancels only the request and leaves this task's
    // running flag on, while a stop between parts may clear only the flag.
    aborted = !request.IsActive() || !Cache().IsRunning(id);
    if (result.code != 0) {
        TS_LOG_WARNING("part %d of %d, %d", part, id, result.code);
        return result.code;
    }
    // Moves only after a part went through: offset 4000000 and length 1000000 give 5000000, and a
    // failed part leaves the old value.
    task.bytesDone = plan->offset + plan->length;
    Post(WM_UPLOAD_PART_DONE, id, static_cast<LPARAM>(task.bytesDone));
    finished = result.finished;
    return 0;
}

// The text is put on the heap because the message is handled after this call has returned.
void UploadFileThread::NotifyFinished(const UploadTask& task) {
    if (const HWND window = m_notifyWindow)
        base::PostOwned(window, WM_UPLOAD_FINISHED, std::make_unique<std::string>(upload::FinishText(task)),
                        task.taskId);
}

#include "transfer/disk/DownloadFileThread.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/Text.h"
#include "base/Threads.h"
#include "service/HttpDownloadRequest.h"
#include "service/api/Config.h"
#include "shell/WindowMessages.h"
#include "transfer/disk/DownloadManager.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPause = 100ms;
// 60 seconds without a task end the worker; the manager starts it again when it needs it.
constexpr int kIdlePolls = 600;
constexpr int kAttempts = 3;
constexpr char kSpeedLimitCode[] = "config_pan_pc_download_speed_limit";
constexpr int64_t kMiB = 1024 * 1024;

} // namespace

int64_t DownloadSpeedLimitFrom(const std::string& configValue) {
    const std::optional<int64_t> mib = base::ParseNumber<int64_t>(configValue);
    if (mib && *mib > 0 && *mib < INT32_MAX / kMiB)
        return *mib * kMiB;
    return DownloadFileThread::kDefaultSpeedLimit;
}

bool IsFileComplete(DownloadTaskInfo& task, const std::stop_token& stop) {
    if (task.localPath.empty() || task.md5.empty() || task.size <= 0)
        return false;
    const int64_t local = CommonUtil::GetFileSize(task.localPath);
    if (local <= 0) {
        task.downloaded = 0;
        return false;
    }
    if (local == task.size) {
        const std::string md5 = util::algorithm::CalcFileMD5(task.localPath, stop);
        if (md5 == task.md5)
            return true;
        if (stop.stop_requested())
            return false; // not known: the file stays for the next check
    }
    base::RemoveFile(task.localPath);
    task.downloaded = 0;
    return false;
}

DownloadFileThread::DownloadFileThread(DownloadManager& manager, std::string name)
    : BaseThread(std::move(name)), m_manager(manager) {}

DownloadFileThread::~DownloadFileThread() {
    Join();
}

void DownloadFileThread::SetSpeedLimit(int64_t bytesPerSecond) {
    m_speedLimit = bytesPerSecond;
    m_speedLimitFixed = true;
}

int DownloadFileThread::StartFile(const std::string& localPath) {
    if (localPath.empty())
        return -1;
    if (!IsRunning()) {
        Start();
        return 0;
    }
    const auto current = m_current.Lock();
    return current->path.empty() || current->path == localPath ? 0 : -1;
}

int DownloadFileThread::StopFile(const std::string& localPath, bool deleteFile) {
    if (localPath.empty())
        return -1;
    if (const auto current = m_current.Lock(); current->request && current->path == localPath)
        current->request->SetResume(deleteFile);
    return 0;
}

void DownloadFileThread::AbortTransfer() {
    Stop();
    if (const auto current = m_current.Lock(); current->request)
        current->request->SetResume(false);
}

std::string DownloadFileThread::CurrentPath() const {
    return m_current.Lock()->path;
}

bool DownloadFileThread::IsIdle() const {
    return !IsRunning() || CurrentPath().empty();
}

void DownloadFileThread::Post(HWND owner, UINT message, const std::string& path, LPARAM lParam) const {
    if (owner)
        base::PostOwned(owner, message, std::make_unique<std::string>(path), lParam);
}

void DownloadFileThread::DoRun(std::stop_token stop) {
    if (!m_speedLimitFixed && m_speedLimit <= 0)
        RequestSpeedConfig(stop);
    for (int idle = kIdlePolls; !stop.stop_requested() && idle > 0;) {
        DownloadTaskPtr task = m_manager.NextTask(idle > 1 ? nullptr : this);
        if (!task) {
            --idle;
            base::SleepFor(stop, kPause);
            continue;
        }
        if (IsFileComplete(*task, stop)) {
            FinishTask(std::move(task));
            base::SleepFor(stop, kPause);
            continue;
        }
        idle = kIdlePolls;
        m_current.Lock()->path = task->localPath;
        if (DownloadTask(*task, stop) == 0) {
            FinishTask(std::move(task));
        } else {
            if (task->state == DownloadState::Failed || task->state == DownloadState::NoLocalSpace)
                Post(task->owner, WM_DOWNLOAD_FAILED, task->localPath, static_cast<LPARAM>(task->state));
            // Back into the queue, where it waits for the user; after a logout the manager only saves it.
            m_manager.AddTask(std::move(task), false, false);
        }
        base::SleepFor(stop, kPause);
        m_current.Lock()->path.clear();
    }
    m_current.Lock()->path.clear();
    // The worker object stays for the next start; its connections need not.
    m_http.Close();
}

int DownloadFileThread::DownloadTask(DownloadTaskInfo& task, const std::stop_token& stop) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (stop.stop_requested()) {
            task.state = DownloadState::Waiting; // the workers were stopped, not the task: it goes on when they run
            return -1;
        }
        // Every attempt starts from byte 0, and so does the row that shows it.
        task.downloaded = 0;
        Post(task.owner, WM_DOWNLOAD_RESTARTED, task.localPath, 0);
        const HWND owner = task.owner;
        const std::string path = task.localPath;
        HttpDownloadRequest request(
            [this, owner, path](int64_t bytes) { Post(owner, WM_DOWNLOAD_BYTES, path, static_cast<LPARAM>(bytes)); });
        m_current.Lock()->request = &request;
        const HttpDownloadRequest::Result result =
            request.Download(m_http, task.url, task.localPath, 0, m_speedLimit, stop);
        const bool workersStopped = stop.stop_requested();
        const bool wanted = request.IsRunning();
        m_current.Lock()->request = nullptr;

        if (result.code == 0 && IsFileComplete(task, stop))
            return 0;
        if (workersStopped) {
            task.state = DownloadState::Waiting;
            return -1;
        }
        if (result.code == HttpDownloadRequest::kWriteRefused) {
            task.state = wanted ? DownloadState::NoLocalSpace : DownloadState::Paused;
            return -1;
        }
        TS_LOG_WARNING("download attempt %d failed with %d", attempt + 1, result.code);
    }
    task.state = DownloadState::Failed;
    return -1;
}

void DownloadFileThread::FinishTask(DownloadTaskPtr task) {
    if (!task || task->localPath.empty())
        return;
    task->downloaded = task->size;
    Post(task->owner, WM_DOWNLOAD_FINISHED, task->localPath, static_cast<LPARAM>(task->size));
    m_manager.ReleaseTask(std::move(task));
}

void DownloadFileThread::RequestSpeedConfig(const std::stop_token& stop) {
    const auto reply = api::RequestConfigs({kSpeedLimitCode}).Run(stop);
    m_speedLimit = kDefaultSpeedLimit;
    if (!reply.Ok()) {
        TS_LOG_WARNING("%d, download speed limit unknown", reply.code);
        return;
    }
    for (const ConfigItem& item : reply.value) {
        if (item.configCode == kSpeedLimitCode) {
            m_speedLimit = DownloadSpeedLimitFrom(item.configValue);
            break;
        }
    }
}

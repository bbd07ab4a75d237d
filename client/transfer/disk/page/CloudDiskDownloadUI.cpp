#include "transfer/disk/page/CloudDiskDownloadUI.h"

#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/Time.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/disk/DownloadFiles.h"
#include "transfer/disk/DownloadManager.h"
#include "transfer/disk/page/CloudDiskCompelteUI.h"

namespace {

constexpr TransportLook kDownloadLook{
    .tab = DiskTab::Downloads,
    .runningText = "正在下载",
    .pausedText = "暂停下载",
    .retryText = "正在下载",
    .waitingText = "等待下载",
    .emptyText = "暂无下载任务",
    .emptyImage = "Brand/empty.png",
    .stopEvent = "fileupdownt_stop_click",
    .goEvent = "filedownlist_go_click",
    .cancelEvent = "filedownlist_cancel_click",
    .mostEvent = "filedownlist_most_report",
};

struct TaskLook {
    RowState state;
    const char* text;
    bool failed;
};

// How a task that the manager reports is shown, by its state.
TaskLook LookOf(const DownloadTaskInfo& task) {
    switch (task.state) {
    case DownloadState::Downloading:
        return {RowState::Running, "正在下载", false};
    case DownloadState::Finished:
        return {RowState::Running, "下载成功", false};
    case DownloadState::Paused:
        return {RowState::Paused, "暂停下载", false};
    case DownloadState::Waiting:
        return {RowState::Waiting, "等待下载", false};
    case DownloadState::Failed:
        return {RowState::Failed, "下载失败", true};
    case DownloadState::Deleted:
        return {RowState::Failed, "任务已被删除", true};
    case DownloadState::NoLocalSpace:
        return {RowState::Failed, "本地空间不足", true};
    }
    return {RowState::Failed, task.message.empty() ? "下载失败" : task.message.c_str(), true};
}

const char* FailureText(int code) {
    switch (static_cast<DownloadState>(code)) {
    case DownloadState::Deleted:
        return "本地文件不存在";
    case DownloadState::NoLocalSpace:
        return "本地空间不足";
    default:
        return "下载失败";
    }
}

DownloadManager& Manager() {
    return DownloadManager::instance();
}

} // namespace

CloudDiskDownloadUI::CloudDiskDownloadUI() : CloudDiskTransportUI(kDownloadLook) {}

CloudDiskDownloadUI::~CloudDiskDownloadUI() {
    Manager().ClearObserver(this);
}

void CloudDiskDownloadUI::InitDownloadManager() {
    Manager().Init(NotifyWindow(), this);
}

void CloudDiskDownloadUI::MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DOWNLOAD_ADDED:
        if (const auto task = base::TakeOwned<DownloadTaskInfo>(wParam); task && !IsStale())
            AddTask(*task);
        return;
    case WM_DOWNLOAD_BYTES:
        if (const auto path = base::TakeOwned<std::string>(wParam); path && !IsStale())
            OnBytes(*path, lParam);
        return;
    case WM_DOWNLOAD_RESTARTED:
        if (const auto path = base::TakeOwned<std::string>(wParam); path && !IsStale()) {
            m_rows.Restart(*path);
            DrawRow(*path);
        }
        return;
    case WM_DOWNLOAD_FINISHED:
        util::Report::instance().ReportStatInfo("filedownlist_success_report");
        if (const auto path = base::TakeOwned<std::string>(wParam); path && !IsStale())
            OnFinished(*path);
        return;
    case WM_DOWNLOAD_FAILED:
        util::Report::instance().ReportStatInfo("filedownlist_fail_report");
        if (const auto path = base::TakeOwned<std::string>(wParam); path && !IsStale())
            MarkFailed(*path, static_cast<int>(lParam));
        return;
    default:
        return;
    }
}

void CloudDiskDownloadUI::AddTask(const DownloadTaskInfo& task) {
    const TaskLook look = LookOf(task);
    TransferRow row{.id = task.localPath,
                    .md5 = task.md5,
                    .name = task.name,
                    .size = task.size,
                    .done = task.state == DownloadState::Finished ? task.size : std::min(task.downloaded, task.size)};
    if (!AddRow(std::move(row))) {
        // The manager reports a task again when it is queued again: the row shows its new state.
        if (!m_rows.Find(task.localPath))
            return;
    }
    SetRowState(task.localPath, look.state, look.text, look.failed);
}

void CloudDiskDownloadUI::OnBytes(const std::string& path, int64_t bytes) {
    const TransferRow* row = m_rows.Find(path);
    if (!row || row->size <= 0 || m_rows.AddBytes(path, bytes) < 0) {
        TS_LOG_INFO("progress for a download that the list does not show");
        return;
    }
    if (row->done >= row->size)
        SetRowState(path, row->state, "下载完成");
    else if (row->state == RowState::Waiting)
        SetRowState(path, RowState::Running, "正在下载");
    else
        DrawRow(path);
}

void CloudDiskDownloadUI::OnFinished(const std::string& path) {
    if (!m_rows.Find(path)) {
        TS_LOG_INFO("a finished download that the list does not show");
        return;
    }
    if (!RenameFinishedDownload(path)) {
        // The data stays in the partial file, and its record with it; nothing claims it is done.
        TS_LOG_WARNING("a finished download could not take its final name");
        m_unnamed.insert(path);
        SetRowState(path, RowState::Failed, "下载失败", true);
        return;
    }
    TakeOut(path, true);
}

void CloudDiskDownloadUI::MarkFailed(const std::string& path, int code) {
    if (!m_rows.Find(path))
        return;
    SetRowState(path, RowState::Failed, FailureText(code), true);
    RefreshSelection();
}

void CloudDiskDownloadUI::TakeOut(const std::string& path, bool finished) {
    const TransferRow* row = m_rows.Find(path);
    if (!row)
        return;
    if (finished && FinishedList())
        FinishedList()->AddRecord(path, row->name, row->size, CommonUtil::GetTimeStampMs(), false);
    m_unnamed.erase(path);
    RemoveRow(path);
    Manager().DeleteTask(path);
}

void CloudDiskDownloadUI::StartFiles() {
    for (const std::string& id : m_rows.SelectedIds()) {
        const TransferRow* row = m_rows.Find(id);
        if (!row || row->state == RowState::Running || row->state == RowState::Waiting)
            continue;
        if (m_unnamed.contains(id)) {
            OnFinished(id);
            continue;
        }
        if (LimitReached())
            SetRowState(id, RowState::Waiting, "等待下载");
        else
            SetRowState(id, RowState::Running, "正在下载");
        Manager().StartFile(id, true);
        Manager().SetRecordState(id, DownloadState::Downloading);
    }
}

void CloudDiskDownloadUI::StopFiles() {
    for (const std::string& id : m_rows.SelectedIds()) {
        const TransferRow* row = m_rows.Find(id);
        if (!row || (row->state != RowState::Running && row->state != RowState::Waiting))
            continue;
        SetRowState(id, RowState::Paused, "停止下载");
        Manager().StopFile(id, false);
        Manager().SetRecordState(id, DownloadState::Paused);
    }
}

void CloudDiskDownloadUI::DeleteFiles() {
    for (const std::string& id : m_rows.SelectedIds()) {
        m_unnamed.erase(id);
        Manager().DeleteTask(id);
        RemoveRow(id);
    }
}

void CloudDiskDownloadUI::RetryItem(const std::string& id) {
    if (m_unnamed.contains(id))
        return OnFinished(id);
    StartItem(id);
}

void CloudDiskDownloadUI::StartItem(const std::string& id) {
    Manager().StartFile(id, true);
    Manager().SetRecordState(id, DownloadState::Downloading);
}

void CloudDiskDownloadUI::StopItem(const std::string& id) {
    Manager().StopFile(id, false);
    Manager().SetRecordState(id, DownloadState::Paused);
}

void CloudDiskDownloadUI::WaitItem(const std::string& id) {
    Manager().SetWaiting(id);
    Manager().SetRecordState(id, DownloadState::Waiting);
}

void CloudDiskDownloadUI::DeleteItem(const std::string& id) {
    m_unnamed.erase(id);
    Manager().DeleteTask(id);
    RemoveRow(id);
}

void CloudDiskDownloadUI::RemoveFileRows(const std::string& md5) {
    for (const std::string& id : m_rows.IdsByMd5(md5)) {
        const TransferRow* row = m_rows.Find(id);
        // A download whose bytes are all here is the only copy of the file left: it keeps them. One that could not
        // take its name tries again; one in its final check takes it once the check is done.
        if (m_unnamed.contains(id))
            OnFinished(id);
        else if (!row || row->size <= 0 || row->done < row->size)
            TakeOut(id, false);
    }
}

void CloudDiskDownloadUI::PauseFileRows(const std::string& md5) {
    for (const std::string& id : m_rows.IdsByMd5(md5)) {
        const TransferRow* row = m_rows.Find(id);
        if (!row || (row->state != RowState::Running && row->state != RowState::Waiting))
            continue;
        SetRowState(id, RowState::Paused, "暂停下载");
        Manager().StopFile(id, false);
        Manager().SetRecordState(id, DownloadState::Paused);
    }
}

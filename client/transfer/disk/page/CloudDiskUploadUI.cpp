/*
 * Connects the upload rows with the upload engine. The engine reports through window messages,
 * handled in MesssageHandle, and through AddFileData; the page answers by changing rows and by
 * starting, stopping, recording or deleting tasks. BindUploadManager restores earlier uploads in
 * steps: record files are read on a pool thread, the service is asked from the UI thread, and the
 * merged tasks go to the engine, whose messages then bring the rows. Work that arrives after
 * ResetPage is dropped by the IsStale checks. Row ids and task ids are converted with
 * std::to_string and TaskIdOf.
 */
#include "transfer/disk/page/CloudDiskUploadUI.h"

#include "base/Encoding.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/MessageWindow.h"
#include "base/ThreadPool.h"
#include "base/Time.h"
#include "base/UserSettings.h"
#include "service/api/CloudDisk.h"
#include "shell/Tips.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/disk/UploadFileManager.h"
#include "transfer/disk/page/CloudDiskCompelteUI.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/window/LocalFilePicker.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr TransportLook kUploadLook{
    .tab = DiskTab::Uploads,
    .runningText = "上传中...",
    .pausedText = "暂停上传",
    .retryText = "继续上传",
    .waitingText = "等待中...",
    .emptyText = "暂无上传任务",
    .emptyImage = "Brand/empty.png",
    .stopEvent = "fileuplist_stop_click",
    .goEvent = "fileuplist_go_click",
    .cancelEvent = "fileuplist_cancel_click",
    .mostEvent = "fileuplist_most_report",
};
// Delete takes this reply code as success: the files are gone from the disk either way.
constexpr int kRemovedAlready = 1100003;
// What the service's list of unfinished uploads says of an upload that is being cancelled.
constexpr auto kCancelling = static_cast<TaskState>(4);

struct StatusLook {
    RowState state;
    const char* text;
    // When false, AddOrUpdateRow clears the row's counted flag; when true, it leaves the flag as
    // it is.
    bool counts;
};

// An uploaded task still looks Running, because its row leaves only with WM_UPLOAD_FINISHED. A
// value that no case names gives a paused row with an empty text.
StatusLook LookOf(TaskState status) {
    if (status == kCancelling)
        return {RowState::Paused, "取消上传中", false};
    switch (status) {
    case TaskState::Waiting:
        return {RowState::Waiting, "等待上传", false};
    case TaskState::FileMissing:
        return {RowState::Failed, "已删除", false};
    case TaskState::Uploaded:
        return {RowState::Running, "上传成功", true};
    case TaskState::Failed:
        return {RowState::Paused, "上传失败", false};
    case TaskState::Running:
        return {RowState::Running, "上传中...", true};
    case TaskState::Stopped:
        return {RowState::Paused, "暂停上传", false};
    case TaskState::Restored:
        return {RowState::Running, "上传请求中...", true};
    }
    return {RowState::Paused, "", false};
}

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event);
}

// The whole text has to be a number: "12" gives 12, while "", "12a" and a number too large for int
// give 0, which stands for no task.
int TaskIdOf(const std::string& id) {
    int taskId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), taskId);
    return error == std::errc() && end == id.data() + id.size() ? taskId : 0;
}

UploadFileManager& Engine() {
    return UploadFileManager::instance();
}

} // namespace

CloudDiskUploadUI::CloudDiskUploadUI() : CloudDiskTransportUI(kUploadLook), m_token(Token()) {}

// The engine was given a pointer to this page as its observer, which must not outlive the page.
CloudDiskUploadUI::~CloudDiskUploadUI() {
    Engine().ClearObserver(this);
}

void CloudDiskUploadUI::ReloadPage() {
    CloudDiskTransportUI::ReloadPage();
    // Lets the next BindUploadManager read the records again; otherwise the emptied list would not
    // get its unfinished uploads back.
    m_listAsked = false;
}

// Can be called repeatedly: the observer is set each time, but the unfinished uploads are brought
// back once per reload.
void CloudDiskUploadUI::BindUploadManager() {
    Engine().SetObserver(this);
    if (m_listAsked)
        return;
    m_listAsked = true;
    // The records are read off the UI thread; the page takes them while it lives.
    CThreadPool::instance().add_task([this, folder = Engine().GetUploadFolder(), window = Token()] {
        // Runs on a pool thread, so it leaves the page's members alone; the page is used only in
        // the task posted back under its token. An empty folder still posts an empty set, so the
        // service is asked all the same.
        std::vector<UploadTask> records;
        if (!folder.empty())
            for (const std::string& name : base::ListFiles(folder)) {
                if (!name.ends_with(".txt"))
                    continue;
                UploadTask task;
                if (Engine().ReadRecordFile(task, folder + "\\" + name) == 0)
                    records.push_back(std::move(task));
            }
        CMessageWindow::instance().PostTask(
            window, [this, records = std::move(records)]() mutable { OnLocalRecords(std::move(records)); });
    });
}

// Only the first page of the service's list is asked for. An upload beyond it is not lost if this
// PC has its record, because MergeUnfinished also keeps records that the list does not name.
void CloudDiskUploadUI::OnLocalRecords(std::vector<UploadTask> records) {
    api::RequestPanUploadFileList(1, kListPageSize)
        .Send(Token(), [this, records = std::move(records)](const Reply<CloudDiskFileListData>& reply) mutable {
            // The page may have been reset while the request was under way.
            if (IsStale())
                return;
            for (UploadTask& task : MergeUnfinished(std::move(records), reply->fileList)) {
                task.isPad = false;
                task.isSyncPan = true;
                if (Engine().AddRequestUploadFileData(std::make_unique<UploadTask>(std::move(task))) != 0)
                    TS_LOG_INFO("an unfinished upload was not taken back");
            }
        });
}

// Takes the records by value because it moves them out. A matched record is erased from local, so
// two listed files with the same digest cannot both claim it and it is not added again as
// unlisted.
std::vector<UploadTask> CloudDiskUploadUI::MergeUnfinished(std::vector<UploadTask> local,
                                                           const std::vector<CloudDiskFileInfo>& listed) {
    std::vector<UploadTask> merged;
    for (const CloudDiskFileInfo& file : listed) {
        if (file.fileStatus == static_cast<int>(TaskState::Uploaded) || file.md5.empty())
            continue;
        const auto found =
            std::find_if(local.begin(), local.end(), [&](const UploadTask& task) { return task.md5 == file.md5; });
        // Without a record here there is no local state to resume from, so the listed upload is
        // passed over.
        if (found == local.end())
            continue;
        UploadTask task = std::move(*found);
        local.erase(found);
        // The record's own values win and the service only fills gaps: a record with id 0 takes
        // the listed id 57, one with id 12 keeps 12.
        if (task.id <= 0)
            task.id = file.id;
        if (task.fileName.empty())
            task.fileName = file.fileName;
        merged.push_back(std::move(task));
    }
    for (UploadTask& task : local)
        merged.push_back(std::move(task));
    // A stable sort, so tasks with the same time keep their order: the matched ones as the service
    // listed them, then the unlisted ones.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const UploadTask& a, const UploadTask& b) { return a.addTime < b.addTime; });
    return merged;
}

void CloudDiskUploadUI::PickFiles() {
    Report("fileuppage_up_click");
    // The page can be destroyed while the picker is open. This local token can still be asked
    // afterwards, before any member is touched.
    const base::LifetimeToken alive = Token();
    std::vector<LocalFileChoice> chosen = ChooseLocalFiles(NotifyWindow(), prefs::Get(prefs::kFileUploadFolder));
    if (!alive.Alive() || chosen.empty())
        return;
    // The folder of the first file, "C:\docs" for "C:\docs\a.pdf", is where the next pick opens.
    // It is stored before the checks below, so a refused choice moves it too.
    const std::string folder = chosen.front().fullPath.substr(0, chosen.front().fullPath.find_last_of("\\/"));
    prefs::Set(prefs::kFileUploadFolder, folder);
    // Too many files refuse the whole choice; no part of it is uploaded.
    if (chosen.size() > kMostFiles)
        return ShowTip(NotifyWindow(), "上传失败，单次最多上传" + std::to_string(kMostFiles) + "个文件", 1);
    int64_t total = 0;
    for (const LocalFileChoice& file : chosen)
        total += file.size;
    // Equality refuses as well, so that the initial 0 turns away even a choice of empty files
    // until the capacity is known.
    if (m_freeSpace <= total) {
        Report("spacelacktoast_show");
        return ShowTip(NotifyWindow(), "云盘剩余空间不足", 1);
    }
    const ChoiceVerdict verdict = JudgeChoice(std::move(chosen), kMostFiles, kLargestFile);
    for (const LocalFileChoice& file : verdict.taken)
        if (Engine().UploadLocalFile(file.fullPath, file.size, true) != 0)
            TS_LOG_WARNING("the engine refused a file to upload");
    if (verdict.filtered)
        ShowTip(NotifyWindow(), "已过滤大于2GB的文件", 1);
}

// Can be called on the UI thread or on another one. The arguments are captured by value because a
// posted call runs after this one has returned, and the stale check sits inside so that it is made
// on the UI thread.
void CloudDiskUploadUI::AddFileData(int taskId, const std::string& fileName, int64_t size, bool /*sync*/) {
    auto add = [this, taskId, fileName, size] {
        if (IsStale() || taskId <= 0 || fileName.empty() || size < 0)
            return;
        const std::string id = std::to_string(taskId);
        if (AddRow({.id = id, .name = fileName, .size = size, .state = RowState::Running, .status = "正在校验文件..."}))
            TS_LOG_INFO("add file -> %d", taskId);
    };
    // On the window's own thread the row exists when this returns; from elsewhere it follows
    // later, and only if the page still lives.
    if (GetWindowThreadProcessId(NotifyWindow(), nullptr) == GetCurrentThreadId())
        add();
    else
        CMessageWindow::instance().PostTask(m_token, add);
}

// The first switch handles messages whose wParam carries an owned object, the second those whose
// wParam is a task id. The payload is taken before IsStale is asked, so that a stale page still
// releases it.
void CloudDiskUploadUI::MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) {
    const int taskId = static_cast<int>(wParam);
    switch (message) {
    case WM_UPLOAD_TASK_READY:
        if (const auto task = base::TakeOwned<UploadTask>(wParam); task && !IsStale())
            AddOrUpdateRow(*task);
        return;
    case WM_UPLOAD_FINISHED:
        // The text itself is not used, only taken over; the task id comes in lParam here.
        if (const auto text = base::TakeOwned<std::string>(wParam); text && !IsStale()) {
            Report("fileuplist_success_report");
            MoveToFinished(static_cast<int>(lParam));
        }
        return;
    default:
        break;
    }
    if (IsStale() || taskId <= 0)
        return;
    switch (message) {
    case WM_UPLOAD_BYTES:
    case WM_UPLOAD_PART_DONE:
        // A late report of a transfer that the engine no longer holds, such as one of an account just left: its row
        // goes, but its record belongs to whoever holds the task and must stay.
        if (!Engine().HasTask(taskId)) {
            RemoveRow(std::to_string(taskId));
            return;
        }
        OnBytes(taskId, lParam, message == WM_UPLOAD_PART_DONE);
        return;
    case WM_UPLOAD_STATE:
        Report("fileuplist_fail_report");
        MarkFailed(taskId, static_cast<int>(lParam));
        return;
    case WM_UPLOAD_DUPLICATE:
        DropRow(taskId, false);
        return;
    default:
        return;
    }
}

// Shows a task that the engine has prepared, as a new row or over the one that AddFileData made. A
// task that the engine dropped while the message was queued is ignored.
void CloudDiskUploadUI::AddOrUpdateRow(const UploadTask& task) {
    if (!Engine().HasTask(task.taskId))
        return;
    const std::string id = std::to_string(task.taskId);
    // Without a size or a local path there is nothing to upload, so the task goes together with
    // its record.
    if (task.fileSize <= 0 || task.localPath.empty()) {
        Engine().DeleteTask(task.taskId, true);
        return;
    }
    StatusLook look = LookOf(task.fileStatus);
    if (!m_rows.Find(id)) {
        AddRow({.id = id, .name = task.fileName, .size = task.fileSize});
    } else if (m_rows.Find(id)->state == RowState::Paused && look.state != RowState::Failed) {
        // Paused by the user while the engine checked the file.
        look = LookOf(TaskState::Stopped);
    }
    // Looked up afresh, because AddRow may have refused the row.
    TransferRow* row = m_rows.Find(id);
    if (!row)
        return;
    row->md5 = task.md5;
    row->name = task.fileName;
    // Keeps a task's count within the file: 120 bytes done of 100 become 100. In-flight bytes
    // start again from zero.
    row->done = std::clamp<int64_t>(task.bytesDone, 0, task.fileSize);
    row->inFlight = 0;
    SetRowState(id, look.state, look.text, look.state == RowState::Failed);
    if (!look.counts)
        row->counted = false;
    RefreshSelection();
}

// Confirmed bytes go into the model and the engine's record, from which a later run resumes; bytes
// in flight are only shown. If the model rejects the report, neither the record nor the row's
// progress changes.
void CloudDiskUploadUI::OnBytes(int taskId, int64_t bytes, bool confirmed) {
    const std::string id = std::to_string(taskId);
    const TransferRow* row = m_rows.Find(id);
    if (!row || row->size <= 0 || bytes < 0) {
        TS_LOG_INFO("progress for an upload that the list does not show: %d", taskId);
        return;
    }
    // Bytes show that the engine has started a waiting upload by itself. A paused row is left as
    // it is, so a late report does not undo the pause.
    if (row->state == RowState::Waiting)
        SetRowState(id, RowState::Running, "上传中...");
    if (confirmed) {
        if (!m_rows.Confirm(id, bytes))
            return;
        Engine().UpdateRecord(taskId, TaskState::Running, bytes);
    } else if (!m_rows.InFlight(id, bytes)) {
        return;
    }
    DrawRow(id);
}

// The tip appears even when the list has no row for the task.
void CloudDiskUploadUI::MarkFailed(int taskId, int code) {
    if (code == static_cast<int>(UploadStatus::NoSpace))
        Report("spacelacktoast_show");
    const std::string text = CommonUtil::GetUploadErrorText(code);
    ShowTip(NotifyWindow(), text, 1);
    const std::string id = std::to_string(taskId);
    if (m_rows.Find(id))
        SetRowState(id, RowState::Failed, text, true);
    RefreshSelection();
}

// The row's digest, name and size must be read before RemoveRow. Task 7 with digest "ab" at time
// 1000 gets the key "7/ab/1000".
void CloudDiskUploadUI::MoveToFinished(int taskId) {
    const std::string id = std::to_string(taskId);
    const TransferRow* row = m_rows.Find(id);
    const bool listed = row && FinishedList();
    if (listed) {
        const int64_t now = CommonUtil::GetTimeStampMs();
        // Task ids repeat across runs; with the file's digest and the time the key names this upload alone.
        FinishedList()->AddRecord(id + "/" + row->md5 + "/" + std::to_string(now), row->name, row->size, now, true);
    }
    RemoveRow(id);
    // Without a row the upload has not joined the finished list: its record stays, so that the next run finds the
    // file complete on the server and lists it then.
    Engine().DeleteTask(taskId, listed);
    if (Listener())
        Listener()->OnFilesChanged();
}

void CloudDiskUploadUI::DropRow(int taskId, bool deleteRecord) {
    RemoveRow(std::to_string(taskId));
    Engine().DeleteTask(taskId, deleteRecord);
}

void CloudDiskUploadUI::RemoveFileRows(const std::string& md5) {
    for (const std::string& id : m_rows.IdsByMd5(md5))
        RemoveRow(id);
    // Called even when no row matched, so that tasks without a row are deleted too.
    Engine().DeleteTasksByMd5(md5);
}

// Sorts the ids in two: an upload without an upload id is dropped at once with its record, the
// others are stopped and sent to the service in one request. Their rows stay until the answer
// comes.
void CloudDiskUploadUI::Delete(const std::vector<std::string>& ids) {
    std::vector<int> uploadIds;
    std::vector<std::string> waiting;
    for (const std::string& id : ids) {
        const int taskId = TaskIdOf(id);
        const int uploadId = taskId > 0 ? UploadCacheFileManager::instance().GetUploadId(taskId, false) : 0;
        if (uploadId <= 0) {
            DropRow(taskId, true);
            continue;
        }
        TS_LOG_INFO("delete uploadId = %d", uploadId);
        Engine().StopTask(taskId);
        uploadIds.push_back(uploadId);
        waiting.push_back(id);
    }
    if (uploadIds.empty())
        return;
    ShowWaiting(true);
    api::RequestRemovePanFiles(uploadIds, true).Send(Token(), [this, waiting](const Reply<SuccessFlag>& reply) {
        // Comes before the stale check, so that the waiting display also ends on a page that was
        // reset meanwhile.
        ShowWaiting(false);
        if (IsStale())
            return;
        if (reply.code != kRemovedAlready && !(reply.Ok() && reply->successFlag)) {
            ShowTip(NotifyWindow(), reply.message.empty() ? "删除失败，请重试" : reply.message, 1);
            // Their uploads were stopped for the delete: they stay, paused, and their records say so.
            for (const std::string& id : waiting)
                if (const TransferRow* row = m_rows.Find(id);
                    row && (row->state == RowState::Running || row->state == RowState::Waiting)) {
                    // Rows that were already paused or failed keep their state and text.
                    SetRowState(id, RowState::Paused, "暂停上传");
                    Engine().UpdateRecord(TaskIdOf(id), TaskState::Stopped, row->done);
                }
            return;
        }
        // The records go as well; otherwise the next run would read them and bring the deleted
        // uploads back.
        for (const std::string& id : waiting)
            DropRow(TaskIdOf(id), true);
        if (Listener())
            Listener()->OnFilesChanged();
    });
}

void CloudDiskUploadUI::StartFiles() {
    for (const std::string& id : m_rows.SelectedIds()) {
        const TransferRow* row = m_rows.Find(id);
        if (!row || row->state == RowState::Running || row->state == RowState::Waiting)
            continue;
        // Asked anew for each row, because every row set running takes a place: with three running
        // and four paused rows ticked, two start and two wait.
        const bool now = !LimitReached();
        SetRowState(id, now ? RowState::Running : RowState::Waiting, now ? "上传中..." : "等待上传");
        Engine().UpdateRecord(TaskIdOf(id), TaskState::Running, row->done);
        Engine().StartTask(TaskIdOf(id), now);
    }
}

// Paused and failed rows are skipped, so a failed row keeps its error text.
void CloudDiskUploadUI::StopFiles() {
    for (const std::string& id : m_rows.SelectedIds()) {
        const TransferRow* row = m_rows.Find(id);
        if (!row || (row->state != RowState::Running && row->state != RowState::Waiting))
            continue;
        SetRowState(id, RowState::Paused, "暂停上传");
        Engine().UpdateRecord(TaskIdOf(id), TaskState::Stopped, row->done);
        Engine().StopTask(TaskIdOf(id));
    }
}

// The row already shows the new state when this is called, so only the engine and the record are
// left to change. A retry takes this path too.
void CloudDiskUploadUI::StartItem(const std::string& id) {
    const TransferRow* row = m_rows.Find(id);
    Engine().StartTask(TaskIdOf(id), true);
    Engine().UpdateRecord(TaskIdOf(id), TaskState::Running, row ? row->done : 0);
}

void CloudDiskUploadUI::StopItem(const std::string& id) {
    const TransferRow* row = m_rows.Find(id);
    Engine().StopTask(TaskIdOf(id));
    Engine().UpdateRecord(TaskIdOf(id), TaskState::Stopped, row ? row->done : 0);
}

// The row stays Waiting until the engine reports on the task; the first bytes turn it to Running
// in OnBytes.
void CloudDiskUploadUI::WaitItem(const std::string& id) {
    const TransferRow* row = m_rows.Find(id);
    Engine().ResumeTask(TaskIdOf(id));
    Engine().UpdateRecord(TaskIdOf(id), TaskState::Waiting, row ? row->done : 0);
}

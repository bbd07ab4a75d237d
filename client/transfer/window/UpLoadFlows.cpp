// The transfers that run through the upload window: local files become upload tasks, finished uploads and files of
// the cloud disk become installs, and what the engines and the install thread report reaches the queue and history.
#include "transfer/window/UpLoadUI.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/MessageWindow.h"
#include "service/api/CloudDisk.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/engine/UploadEngine.h"
#include "transfer/install/FileInstallThreadManager.h"
#include "transfer/window/UploadFileHistoryUI.h"

namespace {

enum Tab { kQueueTab = 2 };
constexpr int kRemovedAlready = 1100003;
constexpr char kInstallFailed[] = "安装失败";
constexpr char kNoSpaceText[] = "云盘剩余空间不足，请取消同步后重试";

std::string Identifier(const std::string& text) {
    return util::algorithm::CalcStringMD5(text);
}

// Works on its own copy, so the window's selected devices keep their setting.
UploadDevices WithCover(UploadDevices devices, bool cover) {
    for (UploadDevRecord& device : devices)
        device.coverInstall = cover;
    return devices;
}

// Takes what ConfirmReports hands back; no value means that the choice still waits for other
// tasks, and nothing is sent.
void ReportUploadConfirm(const std::optional<std::string>& parameters) {
    if (parameters)
        util::Report::instance().ReportStatInfo("btcuploaddialog_confirm_click", *parameters);
}

} // namespace

// Works in three passes: rows and devices for each file, then the choice for the report, then the
// engine. The engine comes last so that a task it refuses, or an MD5 it finds, meets a row and a
// choice that are already there.
void CUpLoadUI::StartUploadLocalFile(const std::vector<std::string>& paths, bool syncToDisk, bool coverInstall) {
    if (paths.empty())
        return;
    TS_LOG_WARNING("upload local file, %d", static_cast<int>(paths.size()));
    const UploadDevices devices = WithCover(m_devices, coverInstall);
    std::vector<std::string> padCodes;
    for (const UploadDevRecord& device : devices)
        padCodes.push_back(device.padCode);
    const std::string joined = base::Join(padCodes, ",");

    struct Started {
        int taskId;
        int64_t size;
        std::string path;
    };
    std::vector<Started> started;
    for (const std::string& path : paths) {
        // At the limit the remaining paths are dropped, while the files already taken still go on
        // to the engine.
        if (!CanAddTask()) {
            ShowTaskLimitTip();
            break;
        }
        const int64_t size = CommonUtil::GetFileSize(path);
        const std::string name = CommonUtil::GetFileNameFromPath(path);
        // With no device selected each file is skipped here, and the method ends with nothing
        // started.
        if (size <= 0 || name.empty() || devices.empty())
            continue;
        const int taskId = FileHandleMangerObserver::NewTaskId();
        // The devices are only set aside for now; OnMd5Known files the task in the book once its
        // MD5 can be compared with other tasks.
        m_book.SetLocalDevices(taskId, devices);
        m_names[taskId] = name;
        m_queue->AddRow({.taskId = taskId,
                         .name = name,
                         .sync = syncToDisk,
                         .size = size,
                         .total = static_cast<int>(devices.size())});
        started.push_back({taskId, size, path});
    }
    std::vector<ConfirmReports::Task> reported;
    for (const Started& task : started)
        reported.push_back({task.taskId, m_names[task.taskId]});
    // The number of files is that of the confirmed paths, not of the tasks: 5 paths of which 2
    // were skipped report 5, with at most 3 names.
    ReportUploadConfirm(
        m_confirms.Add(static_cast<int>(paths.size()), static_cast<int>(m_devices.size()), std::move(reported)));
    // RemoveTask also enters an empty MD5 for a refused task, so the report of the other files
    // does not wait for it.
    for (const Started& task : started)
        if (m_engine.UploadLocalFileByFileId(task.path, task.size, task.taskId, syncToDisk, joined) < 0)
            RemoveTask(task.taskId);
    if (started.empty()) {
        TS_LOG_ERROR("file empty");
        return;
    }
    SelectTab(kQueueTab);
}

// The MD5 is copied into the posted work, which therefore does not depend on the caller's string
// still being there when it runs.
void CUpLoadUI::UpdateFileMd5(int taskId, const std::string& md5, bool started) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, taskId, md5, started] { OnMd5Known(taskId, md5, started); });
}

void CUpLoadUI::SetTaskWaiting(int taskId, bool waiting) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, taskId, waiting] {
        m_book.SetState(taskId, waiting ? BookState::UploadWaiting : BookState::Stopped);
        m_queue->Change(taskId,
                        [waiting](TaskRow& row) { row.phase = waiting ? RowPhase::Waiting : RowPhase::Paused; });
        // A task that stops may leave a place free, so the held installs are tried again.
        RunWaitingInstalls();
    });
}

void CUpLoadUI::SetTaskUploadId(int taskId, int uploadId) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, taskId, uploadId] {
        // Only a row that is also synced to the cloud disk keeps the number; OnClickFileItemDelete
        // needs it to remove the file there.
        m_queue->Change(taskId, [uploadId](TaskRow& row) {
            if (row.sync)
                row.diskFileId = uploadId;
        });
    });
}

// Files the task under its MD5 the first time and afterwards only moves its state, so it may be
// called once for waiting and again for started.
void CUpLoadUI::OnMd5Known(int taskId, const std::string& md5, bool started) {
    // Comes before the checks below, because the report needs an answer even when the row is gone
    // or paused, or the MD5 is empty.
    ReportUploadConfirm(m_confirms.Known(taskId, md5));
    const TaskRow* row = m_queue->Row(taskId);
    if (md5.empty() || !row || row->phase == RowPhase::Paused)
        return;
    const BookState state = started ? BookState::Uploading : BookState::UploadWaiting;
    if (!m_book.IsFiled(taskId)) {
        std::optional<UploadDevices> devices = m_book.LocalDevices(taskId);
        if (!devices)
            return;
        const FileResult result = m_book.File(md5, taskId, *devices, state);
        if (result == FileResult::Nothing) {
            // Every device gets this file from another task already.
            ShowSameTaskTip();
            RemoveTask(taskId);
            return;
        }
        if (result == FileResult::AddedForTheRest) {
            ShowFilteredTaskTip();
            m_book.SetLocalDevices(taskId, *devices);
        }
        // The total is set again after filing, as devices served by another task may have dropped
        // out: of 5 with 2 served already, the row counts to 3.
        m_queue->Change(taskId, [&](TaskRow& shown) { shown.total = static_cast<int>(devices->size()); });
    }
    m_book.SetState(taskId, state);
    m_queue->Change(taskId, [&](TaskRow& shown) {
        shown.md5 = md5;
        // Only a row that is still checking or waiting moves; any other phase stays as it is.
        if (shown.phase == RowPhase::Checking || shown.phase == RowPhase::Waiting)
            shown.phase = started ? RowPhase::Uploading : RowPhase::Waiting;
    });
    UpdateQueueBadge();
}

void CUpLoadUI::OnUploadFailed(int taskId, int code) {
    // Closes the task's place in its choice with an empty MD5. If the MD5 was known before, the
    // choice keeps that one.
    ReportUploadConfirm(m_confirms.Known(taskId, {}));
    const auto name = m_names.find(taskId);
    const std::string fileName = name != m_names.end() ? name->second : std::string();
    // One history entry for each device. The identifier is made of task, device and file name
    // only, so the same failure reported twice gives the same identifier.
    for (const UploadDevRecord& device : m_book.Devices(taskId))
        m_history->AddHistoryItem(taskId,
                                  Identifier("e_" + std::to_string(taskId) + "_" + device.padCode + "_" + fileName),
                                  device.padName, fileName, false, kInstallFailed);
    std::string text = CommonUtil::GetUploadErrorText(code);
    if (code == static_cast<int>(UploadStatus::NoSpace)) {
        util::Report::instance().ReportStatInfo("spacelacktoast_show");
        text = kNoSpaceText;
    }
    // The state is changed before RunWaitingInstalls below, which counts the places by the book.
    m_book.SetState(taskId, BookState::Failed);
    m_queue->Change(taskId, [&](TaskRow& row) { row.Fail(text); });
    Tip(text, 1);
    RunWaitingInstalls();
    UpdateQueueBadge();
}

// Turns a finished upload into its installs. The engine lets go of the task, while the book and
// the row keep it until the devices have answered.
void CUpLoadUI::OnUploadFinished(int taskId, const std::string& fileJson) {
    const UploadDevices devices = m_book.Devices(taskId);
    m_engine.DeleteTask(taskId);
    if (!devices.empty())
        PushDiskFileToPhone(taskId, fileJson, devices, false);
    // Confirming the whole size brings the progress to at least 50, the mark by which StartTask
    // knows that only the install is left.
    m_queue->Change(taskId, [](TaskRow& row) { row.AddUploaded(row.size, true); });
    if (m_disk.Displayed())
        m_diskPage->Refresh();
    PostMessageW(m_main, WM_CLOUDDISK_FILES_CHANGED, 0, 0);
}

// Sends one record per upload server. With `throttle` a record is held back while there is no
// room; a finished upload passes false and its installs go out at once.
void CUpLoadUI::PushDiskFileToPhone(int taskId, const std::string& fileJson, const UploadDevices& devices,
                                    bool throttle) {
    if (taskId <= 0 || fileJson.empty() || devices.empty())
        return;
    TS_LOG_WARNING("%d, %s", taskId, fileJson.c_str());
    // Remembered before anything is sent or held, so that StartTask finds the data whichever way
    // an install fails.
    m_installs.Remember(taskId, fileJson, devices);
    for (InstallItem& item : InstallScheduler::Group(taskId, fileJson, devices)) {
        if (throttle && !HasInstallRoom(taskId)) {
            TS_LOG_WARNING("wait install -> %d", taskId);
            m_book.SetState(taskId, BookState::InstallWaiting);
            m_queue->Change(taskId, [](TaskRow& row) { row.EnterInstall(false); });
            m_installs.Hold(std::move(item));
            continue;
        }
        Submit(std::move(item));
    }
}

void CUpLoadUI::Submit(InstallItem item) {
    // Read first, since the record is moved away at the end.
    const int taskId = item->id;
    m_book.SetState(taskId, BookState::Installing);
    m_queue->Change(taskId, [](TaskRow& row) { row.EnterInstall(true); });
    FileInstallThreadManager::instance().AddUploadFileInstallData(std::move(item));
}

// With a limit of 3, one other task installing and one uploading make 2, so there is room; a third
// other task leaves none.
bool CUpLoadUI::HasInstallRoom(int taskId) const {
    // A task is not held back by itself: its own state counts for none of the places.
    return m_book.CountInstalling(taskId) + m_book.CountUploadStage(taskId) < m_maxUploads;
}

// Submits held records strictly in order: the first that finds no room stops the loop, even if one
// behind it could go. Next only looks, so that record keeps its place. Each Submit changes the
// book, hence the new check on each round.
void CUpLoadUI::RunWaitingInstalls() {
    while (const UploadFileInstallData* next = m_installs.Next()) {
        if (!HasInstallRoom(next->id))
            return;
        Submit(m_installs.TakeNext());
    }
}

// Handles a server's answer to the install request. Success only means that the install is under
// way there; OnInstallProgress brings the devices' own results.
void CUpLoadUI::OnInstallResult(const InstallResult& result) {
    if (result.success) {
        m_book.SetState(result.id, BookState::Installing);
        m_queue->Change(result.id, [](TaskRow& row) { row.EnterInstall(true); });
        return;
    }
    m_book.SetState(result.id, BookState::Failed);
    // Must come before RunWaitingInstalls: the task's records still held then expect fewer
    // devices, 3 instead of 5 after a refusal for 2.
    m_installs.Refused(result.id, result.padCount);
    m_queue->Change(result.id, [&](TaskRow& row) { row.Fail(result.message); });
    Tip(result.message, 1);
    RunWaitingInstalls();
}

// Enters each device's result in the history and counts the entries that were added. When the
// install is complete, the task leaves the book and the scheduler, but its row stays in the queue
// as done.
void CUpLoadUI::OnInstallProgress(const InstallProgress& progress) {
    int added = 0;
    const auto addRows = [&](const std::vector<InstallPadStatus>& devices, bool ok) {
        for (const InstallPadStatus& device : devices)
            if (m_history->AddHistoryItem(
                    progress.id, Identifier(progress.batchNo + "_" + device.padCode + "_" + progress.fileName),
                    device.padName.empty() ? device.padCode : device.padName, progress.fileName, ok, device.statusName))
                ++added;
    };
    addRows(progress.succeeded, true);
    addRows(progress.failed, false);
    // Failed devices count as done too: 3 successes and 1 failure bring a row of 4 to 4/4.
    m_queue->Change(progress.id, [added](TaskRow& row) { row.AddInstalled(added); });
    // Looked up after the change above, so that the phase tested is the current one.
    const TaskRow* row = m_queue->Row(progress.id);
    // A task that a server refused stays failed, with its retry, once the other servers' devices have answered.
    if (progress.IsComplete() && row && row->phase != RowPhase::Failed) {
        m_book.Remove(progress.id);
        m_installs.Forget(progress.id);
        m_queue->Change(progress.id, [](TaskRow& shown) {
            shown.done = shown.total;
            shown.AddInstalled(0);
            shown.phase = RowPhase::Done;
            shown.RaiseProgress(100);
        });
    }
    // Stands outside the block above so that a task that stays failed also lets the held installs
    // go on.
    if (progress.IsComplete())
        RunWaitingInstalls();
    if (m_history->Failures() > 0)
        Find("lab_history_err_tip")->SetVisible(m_tabs->GetCurSel() != 3);
    UpdateQueueBadge();
}

// The book and the row change right here, without waiting for the engine to report, and the place
// that this frees is offered to held installs.
void CUpLoadUI::StopTask(int taskId) {
    if (taskId < 1)
        return;
    m_engine.StopTask(taskId);
    m_book.SetState(taskId, BookState::Stopped);
    m_queue->Change(taskId, [](TaskRow& row) { row.phase = RowPhase::Paused; });
    RunWaitingInstalls();
}

// Serves both the start and the retry button. A failed install is sent again from what the
// scheduler remembers; otherwise the upload is started.
void CUpLoadUI::StartTask(int taskId) {
    if (taskId < 1)
        return;
    const TaskRow* row = m_queue->Row(taskId);
    const InstallScheduler::Sent* sent = m_installs.Find(taskId);
    // Progress of 50 means that the whole file has arrived. An upload that failed with 80% sent
    // stands at 40 and goes back to the engine; a cloud-disk row has no upload, so its progress
    // does not matter.
    if (row && row->phase == RowPhase::Failed && sent && (row->disk || row->progress >= 50)) {
        // The upload is complete: only the install failed, and is sent again.
        const InstallScheduler::Sent again = *sent;
        // Given a copy, because the call goes through Remember, which assigns to the very entry
        // that `sent` points at.
        PushDiskFileToPhone(taskId, again.fileJson, again.devices, true);
        return;
    }
    // At the limit the row is shown as waiting; the engine is told to start in either case.
    const bool running = !IsUploadLimitReached(taskId);
    m_book.SetState(taskId, running ? BookState::Uploading : BookState::UploadWaiting);
    m_queue->Change(taskId, [running](TaskRow& shown) {
        shown.phase = running ? RowPhase::Uploading : RowPhase::Waiting;
        shown.error.clear();
    });
    UploadCacheFileManager::instance().SetRunning(taskId, true);
    m_engine.StartTask(taskId, true);
}

// Takes the task out of each place that knows it. It also serves tasks that were never filed or
// sent, such as one that the engine refused.
void CUpLoadUI::RemoveTask(int taskId) {
    ReportUploadConfirm(m_confirms.Known(taskId, {}));
    m_engine.DeleteTask(taskId);
    m_queue->RemoveRow(taskId);
    m_book.Remove(taskId);
    // Must come before RunWaitingInstalls, which could otherwise submit a held record of the task
    // just removed.
    m_installs.Forget(taskId);
    m_names.erase(taskId);
    RunWaitingInstalls();
    UpdateQueueBadge();
}

void CUpLoadUI::OnClickFileItemDelete(int taskId, bool isLocal, bool isSync, int diskFileId) {
    if (taskId <= 0)
        return;
    TS_LOG_WARNING("delete %d, %d", taskId, diskFileId);
    // Only a local file that is also synced and has a number on the cloud disk must be removed
    // there first; other rows go at once.
    if (!isLocal || !isSync || diskFileId <= 0)
        return RemoveTask(taskId);
    ShowWaiting(true);
    api::RequestRemovePanFiles({diskFileId}, isSync).Send(Token(), [this, taskId](const Reply<SuccessFlag>& reply) {
        ShowWaiting(false);
        // A file that is already gone counts as removed. On other failures the row stays, so the
        // user can try again.
        if (reply.code == kRemovedAlready || (reply.Ok() && reply->successFlag))
            RemoveTask(taskId);
        else
            ShowTip(m_main, "网络异常,删除失败", 1);
    });
}

// Files the task and shows its row, but sends nothing. InstallDiskFile does that later under the
// same task number, with the devices that were filed here.
int CUpLoadUI::UploadDiskSelectFile(const CloudDiskFileInfo& file, int taskId) {
    if (file.fileName.empty() || file.md5.empty() || file.fileSize <= 0 || taskId <= 0)
        return static_cast<int>(FileResult::Refused);
    TS_LOG_WARNING("install disk file, %s", file.md5.c_str());
    // A copy, since filing may leave out devices that already get this file, while the user's
    // selection must stay whole.
    UploadDevices devices = m_devices;
    const bool wait = IsUploadLimitReached(taskId);
    const FileResult result =
        m_book.File(file.md5, taskId, devices, wait ? BookState::InstallWaiting : BookState::Installing);
    if (result == FileResult::Added || result == FileResult::AddedForTheRest) {
        TaskRow row{.taskId = taskId,
                    .name = file.fileName,
                    .md5 = file.md5,
                    .disk = true,
                    .size = file.fileSize,
                    .bytes = file.fileSize,
                    .total = static_cast<int>(devices.size())};
        // With no device done this puts the progress at 50: the file is already on the server, so
        // the upload half is complete.
        row.EnterInstall(!wait);
        m_queue->AddRow(std::move(row));
        SelectTab(kQueueTab);
        UpdateQueueBadge();
    }
    return static_cast<int>(result);
}

void CUpLoadUI::InstallDiskFile(int taskId, bool coverInstall, const std::string& fileJson) {
    if (taskId <= 0 || fileJson.empty())
        return;
    // The devices come from the book and not from the present selection, so a selection changed in
    // the meantime has no effect here.
    const UploadDevices devices = WithCover(m_book.Devices(taskId), coverInstall);
    if (!devices.empty())
        PushDiskFileToPhone(taskId, fileJson, devices, true);
}

LRESULT CUpLoadUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Holds a task number only for the messages that carry one. Where wParam is an owned payload
    // this value means nothing, and WM_UPLOAD_FINISHED brings its task in lParam.
    const int taskId = static_cast<int>(wParam);
    switch (message) {
    case WM_CLOSE:
        // Closing only hides the window, so the queue and its transfers go on.
        HideWindow();
        return 0;
    case WM_TIMER:
        if (wParam == WM_CLOUDDISK_EXPIRE_TIMER)
            OnCountdown();
        break;
    case WM_PC_UPLOAD_LOCAL_TAB:
        SelectTab(0);
        return 0;
    case WM_UPLOAD_BYTES:
    case WM_UPLOAD_PART_DONE:
        // For a finished part lParam is what the server holds of the whole file; for the other
        // message it is what has left of the present part.
        m_queue->Change(taskId, [&](TaskRow& row) { row.AddUploaded(lParam, message == WM_UPLOAD_PART_DONE); });
        return 0;
    case WM_UPLOAD_STATE:
        OnUploadFailed(taskId, static_cast<int>(lParam));
        return 0;
    case WM_UPLOAD_FINISHED:
        // The message hands over ownership of the payload, which is released at the end of this
        // branch; it must therefore be taken only once.
        if (const auto text = base::TakeOwned<std::string>(wParam))
            OnUploadFinished(static_cast<int>(lParam), *text);
        return 0;
    case WM_INSTALL_RESULT:
        if (const auto result = base::TakeOwned<InstallResult>(wParam))
            OnInstallResult(*result);
        return 0;
    case WM_INSTALL_PROGRESS:
        if (const auto progress = base::TakeOwned<InstallProgress>(wParam))
            OnInstallProgress(*progress);
        return 0;
    default:
        break;
    }
    return WindowBaseUI::HandleMessage(message, wParam, lParam);
}

/*
 * Drives the upload window from opening to logout. InitUploadDevData takes in the target devices
 * and shows the window, and RequestCloudDiskEntrance then asks whether the account may use the
 * cloud disk. The answer lands in m_disk, and ApplyCloudDisk copies it to the local and disk
 * pages, so a change of m_disk shows only after that call. SelectTab is the way to a page and
 * keeps the disk tab behind the protocol check. The limits that the engine and the pages ask for
 * are answered from m_book, m_maxUploads and m_maxTasks.
 */
#include "transfer/window/UpLoadUI.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/MessageWindow.h"
#include "base/ThreadPool.h"
#include "base/Time.h"
#include "service/DataManager.h"
#include "service/api/CloudDisk.h"
#include "service/api/Config.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/engine/UploadEngine.h"
#include "transfer/install/FileInstallThreadManager.h"
#include "transfer/window/CloudDiskDialogs.h"
#include "transfer/window/UploadFileHistoryUI.h"

namespace {

using namespace std::chrono_literals;

// The values index kTabOptions and are handed to the tab layout as they are, so this enum, that
// array and the order in which InitWnd adds the pages have to agree.
enum Tab { kLocalTab = 0, kDiskTab = 1, kQueueTab = 2, kHistoryTab = 3 };
constexpr const char* kTabOptions[] = {"opt_add_file", "opt_add_cloud_file", "opt_upload_queue", "opt_record"};
constexpr char kMaxUploadsCode[] = "config_pan_max_upload_disk_num";
constexpr char kMaxTasksCode[] = "config_pan_max_disk_install_num";
constexpr int64_t kEntranceGapMs = 2000;
constexpr UINT kCountdownMs = 1000;

void Report(const char* event, const std::string& params = {}) {
    util::Report::instance().ReportStatInfo(event, params);
}

} // namespace

CUpLoadUI::CUpLoadUI(HWND main, UploadEngine& engine, FilePicker picker)
    : WindowBaseUI(main, "Upload/UploadUI.xml", "CUpLoadUI"),
      m_main(main),
      m_engine(engine),
      m_picker(std::move(picker)) {
    // The window is made before the engine learns of this observer: GetNotifyWindow answers from
    // m_window, which stays null until InitWnd has run.
    CreateWnd();
    m_engine.SetObserver(this);
    RequestUploadConfig();
}

CUpLoadUI::~CUpLoadUI() {
    // Ended first, so that posted engine work finds its lifetime over before anything is taken
    // down. The engine is cleared only while this window is still its observer; the install thread
    // is cleared in either case.
    m_lifetime.End();
    // The window goes with its account: nothing of that account may run on under the next.
    if (m_engine.Observer() == this)
        m_engine.ClearAll();
    m_engine.DetachObserver(this);
    FileInstallThreadManager::instance().ClearAll();
}

void CUpLoadUI::InitWnd() {
    m_window = GetHWND();
    SetAnswers({{"btn_close1", IDCANCEL}});
    // The tabs stay free while a page waits, so that the user can go on with another.
    MoveWaiting({0, GetAttributes().caption.bottom + Find("tab_bar")->GetFixedHeight(), 0, 0});
    m_tabs = Find<ui::CTabLayoutUI>("tablay");
    m_local = AddChildControl<UploadFileUI>("tablay", static_cast<IUploadLoaclFileObserver&>(*this), m_picker);
    m_diskPage = AddChildControl<UploadDiskFileUI>("tablay", static_cast<IUploadDiskFileObserver&>(*this));
    m_queue = AddChildControl<UploadFileListUI>("tablay", static_cast<IUploadFileListUIObserver&>(*this));
    m_history = AddChildControl<UploadFileHistoryUI>("tablay");
    Find("btn_close1")->OnClick([this] { HideWindow(); });
    // Hidden until ApplyCloudDisk learns that this account has a disk to display.
    Find("opt_add_cloud_file")->SetVisible(false);
    for (int index = 0; index < static_cast<int>(std::size(kTabOptions)); ++index)
        Find(kTabOptions[index])->OnClick([this, index] { SelectTab(index); });
    Find("lab_upload_cnt")->SetVisible(false);
    // Comes last because SelectTab uses both m_tabs and m_diskPage.
    SelectTab(kLocalTab);
}

// Only the disk tab can be refused. A locked disk is let through without agreement, since its page
// then explains that there are too few devices. On refusal the selection is not changed here; a
// posted message takes over once the click has been handled.
void CUpLoadUI::SelectTab(int index) {
    if (index == kDiskTab && !CheckCloudProtocol() && m_disk.State() != CloudDiskState::Locked) {
        PostMessageW(GetHWND(), WM_PC_UPLOAD_LOCAL_TAB, 0, 0);
        return;
    }
    if (index == kDiskTab)
        Report("panupdialog_show");
    if (index == kQueueTab)
        Find("lab_upload_cnt")->SetVisible(false);
    m_tabs->SelectItem(index);
    Find<ui::COptionUI>(kTabOptions[index])->SetSelectedQuietly(true);
    // The disk page's overlay depends on whether that page is in front, so it is worked out again
    // after the switch.
    m_diskPage->UpdateWaiting();
}

// Both limits have defaults until the reply comes. A failed reply, or a value that is zero,
// negative or no number, leaves the present limit alone; a limit of 0 would stop every upload or
// task.
void CUpLoadUI::RequestUploadConfig() {
    api::RequestConfigs({kMaxUploadsCode, kMaxTasksCode})
        .Send(Token(), [this](const Reply<std::vector<ConfigItem>>& reply) {
            if (!reply.Ok())
                return;
            for (const ConfigItem& item : reply.value) {
                const int value = base::ParseNumber(item.configValue).value_or(0);
                if (value <= 0)
                    continue;
                if (item.configCode == kMaxUploadsCode)
                    m_maxUploads = value;
                else if (item.configCode == kMaxTasksCode)
                    m_maxTasks = value;
            }
        });
}

std::string CUpLoadUI::GetWindowShowEventName() const {
    return m_devices.size() < 2 ? "onefunc_upload_init" : "btcfunc_upload_init";
}

// An empty list changes nothing, not even the devices of the last call. Records without a code,
// name or server are logged and left out, and the label counts what remains: three records, one of
// them without a padCode, give 2.
void CUpLoadUI::InitUploadDevData(const UploadDevices& devices, const std::string& startTime) {
    if (devices.empty())
        return;
    if (!startTime.empty())
        UpdateStartTime(startTime);
    FileInstallThreadManager::instance().SetObserver(GetHWND());
    m_devices.clear();
    for (const UploadDevRecord& device : devices) {
        if (device.padCode.empty() || device.padName.empty() || device.uploadServer.empty()) {
            TS_LOG_ERROR("%s unable", device.padCode.c_str());
            continue;
        }
        FileInstallThreadManager::instance().SetPadName(device.padCode, device.padName);
        m_devices.push_back(device);
    }
    Report(m_tabs->GetCurSel() == kDiskTab ? "panupdialog_show" : "fileupdialog_show");
    if (m_devices.size() > 1)
        Report("btcuploaddialog_show");
    Find("lab_dev_cnt")->SetText("已选" + std::to_string(m_devices.size()) + "台云手机");
    RequestCloudDiskEntrance();
    ShowWnd(true);
}

void CUpLoadUI::RequestCloudDiskEntrance() {
    const int64_t now = CommonUtil::GetTimeStampMs();
    // The gap itself still counts as too early: after a request at 10000, a call at 12000 is
    // dropped and one at 12001 goes out. The time is noted before the reply, so a failed request
    // holds back the next one as well.
    if (now - m_lastEntranceMs <= kEntranceGapMs)
        return;
    m_lastEntranceMs = now;
    // As on the cloud-disk page, an answer for a former session is not the present account's.
    const SessionMark asked;
    api::RequestPanEntrance().Send(Token(), [this, asked](const Reply<CloudDiskEntrance>& reply) {
        if (reply.Ok() && asked.StillCurrent()) {
            // The server's flag can only add agreement; when it is false, an agreement already
            // given on this side stands.
            if (reply->signFlag)
                CloudDiskProtoclUI::SetAgreed(true);
            m_disk.Apply(reply.value, CloudDiskProtoclUI::IsAgreed());
            ApplyCloudDisk();
            // Setting a timer again under the same window and id replaces it, so repeated
            // entrances don't add up to several ticks a second.
            if (m_disk.CountsDown())
                SetTimer(GetHWND(), WM_CLOUDDISK_EXPIRE_TIMER, kCountdownMs, nullptr);
        }
        MarkTaskEndTime(reply.Ok(), reply.Ok() ? std::string() : reply.message);
        m_local->RequestPanSyncSwitch();
        // Runs after a failed reply too, going by the state known before. ApplyCloudDisk has to
        // come earlier, because the page chooses what to show from its own copy of the state.
        if (m_disk.Displayed() && m_disk.IsUsable())
            m_diskPage->Refresh();
    });
}

void CUpLoadUI::ApplyCloudDisk() {
    // The user is moved off the disk tab before its button disappears; otherwise a page without a
    // tab would stay in front.
    if (!m_disk.Displayed() && m_tabs->GetCurSel() == kDiskTab)
        SelectTab(kLocalTab);
    Find("opt_add_cloud_file")->SetVisible(m_disk.Displayed());
    const std::string notice = m_disk.ExpireText();
    m_local->SetCloudDiskState(m_disk);
    m_local->SetExpireTip(notice);
    m_diskPage->SetCloudDiskState(m_disk);
    m_diskPage->SetExpireTip(notice);
}

void CUpLoadUI::OnCountdown() {
    // The last tick stops the timer but is still applied, so that the pages show the state the
    // countdown ended in.
    if (!m_disk.Tick())
        KillTimer(GetHWND(), WM_CLOUDDISK_EXPIRE_TIMER);
    ApplyCloudDisk();
}

// Open and Refuse settle the matter without a dialog. Ask shows the agreement only if it has not
// been accepted yet, then reads the result back through IsAgreed, as DoModal's return value is not
// used.
bool CUpLoadUI::CheckCloudProtocol() {
    switch (m_disk.ProtocolGate()) {
    case CloudDiskEntranceState::Gate::Open:
        return true;
    case CloudDiskEntranceState::Gate::Refuse:
        return false;
    case CloudDiskEntranceState::Gate::Ask:
        break;
    }
    if (!CloudDiskProtoclUI::IsAgreed()) {
        // The modal dialog runs its own message loop, in which this window may be destroyed. The
        // token is a local, so it can be asked afterwards without touching a member.
        const base::LifetimeToken alive = Token();
        CloudDiskProtoclUI(GetHWND()).DoModal();
        if (!alive.Alive())
            return false;
    }
    m_disk.SetAgreed(CloudDiskProtoclUI::IsAgreed());
    return m_disk.Agreed();
}

void CUpLoadUI::HideWindow() {
    // The main window is enabled before this one hides, or Windows might activate another
    // program's window instead.
    EnableWindow(m_main, TRUE);
    // As the kit's own close does: a reply that comes still does its work, and one that a change of account drops
    // would otherwise leave the overlay to come back over the window for the next account.
    ShowWaiting(false);
    ShowWnd(false);
    m_devices.clear();
    KillTimer(GetHWND(), WM_CLOUDDISK_EXPIRE_TIMER);
}

bool CUpLoadUI::IsTaskOver() {
    if (m_book.CountUnfinished() <= 0)
        return true;
    return ShowExitConfirm(GetHWND(), {.text = "文件尚未上传完成, 现在退出账号将会中止上传"});
}

void CUpLoadUI::ClearAllTasks() {
    // The engine and the install thread are cleared ahead of the book and the names, since the
    // engine asks the book from its own threads.
    m_engine.ClearAll();
    FileInstallThreadManager::instance().ClearAll();
    HideWindow();
    m_disk.Reset();
    m_installs.Clear();
    m_book.Clear();
    m_names.clear();
    m_confirms.Clear();
    SelectTab(kLocalTab);
    Find("lab_upload_cnt")->SetVisible(false);
    m_local->Reset();
    m_queue->Reset();
    m_history->Reset();
}

void CUpLoadUI::ResetUploadTasks() {
    ClearAllTasks();
    m_engine.SetObserver(this);
}

void CUpLoadUI::RunAllUploads(UploadEngine& engine, bool run) {
    engine.RunAllThreads(run);
}

void CUpLoadUI::Tip(const std::string& text, int seconds) {
    // Uploads go on behind a closed window, so a tip may come up when there is nothing to show it
    // over; it is then dropped.
    if (IsWindowVisible(GetHWND()))
        ShowTip(GetHWND(), text, seconds);
}

void CUpLoadUI::ShowSameTaskTip() {
    Report("padxfcdialog_same_report");
    Tip("存在相同任务，请勿重复上传");
}

void CUpLoadUI::ShowFilteredTaskTip() {
    Report("padxfcdialog_similar_report");
    Tip("上传开始，已为您过滤重复任务");
}

void CUpLoadUI::ShowTaskLimitTip() {
    Report("padxfcdialog_most_report");
    Tip("最多可允许同时上传" + std::to_string(m_maxTasks) + "文件，请等待上传完成");
}

// Finished tasks take no room. With the default of 30, a new task is accepted at 29 unfinished
// ones and refused at 30.
bool CUpLoadUI::CanAddTask() {
    return m_book.CountUnfinished() < m_maxTasks;
}

void CUpLoadUI::GoBuy() {
    HideWindow();
    PostMessageW(m_main, WM_PC_GOTO_CASHIER, 0, 0);
}

// Only tasks ahead of this one count, so the earlier ones go first. With m_maxUploads at 3, a task
// with two unfinished ones before it may run and one with three has to wait.
bool CUpLoadUI::IsUploadLimitReached(int taskId) {
    return m_book.CountUnfinishedBefore(taskId) >= m_maxUploads;
}

void CUpLoadUI::UpdateQueueBadge() {
    ui::CControlUI* badge = Find("lab_upload_cnt");
    const int count = m_book.CountUnfinished();
    badge->SetText(std::to_string(count));
    // The queue page shows the tasks themselves, so the badge stays away while that tab is in
    // front, though its text is kept current.
    badge->SetVisible(count > 0 && m_tabs->GetCurSel() != kQueueTab);
}

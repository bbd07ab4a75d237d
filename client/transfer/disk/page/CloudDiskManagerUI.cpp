/*
 * Joins the sub-pages of the cloud disk to the disk's entrance state and to the upload and
 * download engines. An entrance reply goes into m_disk, and ApplyEntrance spreads it from there:
 * to the main window by a posted message, and to the lock views, the count-down timer, the expiry
 * tips and the badges. News of changed or deleted files leads to a fresh query of the space and to
 * reloads of the file lists. The sub-page pointers are null until InitPage, and several methods
 * use them unchecked, so they must be called after it.
 */
#include "transfer/disk/page/CloudDiskManagerUI.h"

#include "base/Log.h"
#include "service/DataManager.h"
#include "service/api/CloudDisk.h"
#include "shell/MsgBoxes.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"
#include "transfer/disk/DownloadManager.h"
#include "transfer/disk/UploadFileManager.h"
#include "transfer/disk/page/CloudDiskCompelteUI.h"
#include "transfer/disk/page/CloudDiskDownloadUI.h"
#include "transfer/disk/page/CloudDiskUploadUI.h"
#include "transfer/disk/page/DiskSpace.h"
#include "transfer/window/CloudDiskDialogs.h"

#include <algorithm>

namespace {

constexpr UINT kCountdownTimer = WM_CLOUDDISK_EXPIRE_TIMER;
// OnCountdown calls Tick() once per timer event, so this period sets the pace of the count-down.
constexpr UINT kSecondMs = 1000;

// Ties a tab to the name of its count label. SetTabCount looks tabs up here, so a new DiskTab
// without a row would show no count.
struct Badge {
    DiskTab tab;
    const char* label;
};
constexpr Badge kBadges[] = {{DiskTab::Uploads, "upload_count_label"},
                             {DiskTab::Downloads, "download_count_label"},
                             {DiskTab::Finished, "complete_count_label"}};

std::string DeviceNeedText(int count) {
    return "云盘功能不可用，购买 " + std::to_string(count) + " 台云手机可解锁云盘功能";
}

} // namespace

CloudDiskManagerUI::CloudDiskManagerUI() : UControlBase("Upload/CloudDiskUI.xml") {}

// The page ends with the main window, at a logout as at the end: the account's transfers end with it, and none runs
// on under the next account.
CloudDiskManagerUI::~CloudDiskManagerUI() {
    ClearEngines();
}

void CloudDiskManagerUI::InitPage() {
    m_tab = Find<ui::CTabLayoutUI>("disk_tab_layout");
    // The index doubles as the file type given to the list, so m_files[0] holds type 0, the one
    // that the first option below opens.
    for (int type = 0; type < static_cast<int>(m_files.size()); ++type)
        m_files[type] = m_tab->Add(ui::Make<CloudDiskFilesUI>(type, *this));
    m_upload = m_tab->Add(ui::Make<CloudDiskUploadUI>());
    m_download = m_tab->Add(ui::Make<CloudDiskDownloadUI>());
    m_finished = m_tab->Add(ui::Make<CloudDiskCompelteUI>());
    // Done once all the pages exist: the upload and download pages are both given the finished
    // list as well as this object.
    m_upload->SetListeners(m_finished, this);
    m_download->SetListeners(m_finished, this);
    m_finished->SetOwner(this);
    m_tab->SelectItem(0);

    // Each option shows its own sub-page ("bindtabindex"); the click reports it. The file lists come first.
    const std::pair<const char*, ContainerBaseUI*> options[] = {
        {"opt_all_files", m_files[0]}, {"opt_aps", m_files[1]},           {"opt_files", m_files[2]},
        {"opt_file_upload", m_upload}, {"opt_file_download", m_download}, {"opt_file_complete", m_finished}};
    for (size_t index = 0; index < std::size(options); ++index) {
        ContainerBaseUI* const page = options[index].second;
        // Indexes 0 to 2 are file lists; for 3 to 5 the pointer is null and the click leaves out
        // the reload.
        CloudDiskFilesUI* const files = index < m_files.size() ? m_files[index] : nullptr;
        // The pointers are captured by value, since the options array is gone when InitPage
        // returns.
        Find(options[index].first)->OnClick([this, page, files] {
            page->ReportShowOnce();
            // A list that showed its failure asks again when the user comes back to it.
            if (files && files->WantsReload())
                files->Reload(true);
            UpdateTabBadges();
        });
    }
    Find("protocol_btn1")->OnClick([] { CloudDiskProtoclUI::OpenTerms(); });
    ForEachSubPage([this](ContainerBaseUI& page) {
        if (ui::CControlUI* buy = page.TryFind("expire_buy_btn"))
            buy->OnClick([this] { GoBuy(); });
        // A file list's own button goes through its notify already: one click, one visit to the cashier.
        const bool fileList = std::ranges::any_of(m_files, [&page](const CloudDiskFilesUI* files) {
            return static_cast<const ContainerBaseUI*>(files) == &page;
        });
        if (ui::CControlUI* buy = page.TryFind("buy_device_btn"); buy && !fileList)
            buy->OnClick([this] { GoBuy(); });
    });
    On(ui::NotifyType::Timer, [this](const ui::TNotifyUI& notification) {
        // The page may get events of other timers too; the id in wParam tells them apart.
        if (notification.wParam == kCountdownTimer)
            OnCountdown();
    });
    // Catches up with an entrance that was set before the page was built: m_disk had taken it, but
    // ApplyEntrance returned early for want of m_tab.
    ApplyEntrance();
    UpdateTabBadges();
}

// Passes over pages that are not made yet, so before InitPage it visits nothing. The casts give
// the braced list one element type.
void CloudDiskManagerUI::ForEachSubPage(const std::function<void(ContainerBaseUI&)>& each) const {
    for (CloudDiskFilesUI* page : m_files)
        if (page)
            each(*page);
    for (ContainerBaseUI* page : {static_cast<ContainerBaseUI*>(m_upload), static_cast<ContainerBaseUI*>(m_download),
                                  static_cast<ContainerBaseUI*>(m_finished)})
        if (page)
            each(*page);
}

void CloudDiskManagerUI::SetCloudDiskEntrance(const CloudDiskEntrance& entrance) {
    // The stored consent goes in, and what m_disk makes of it is stored again in the next line, so
    // both agree before ApplyEntrance reads the state.
    m_disk.Apply(entrance, CloudDiskProtoclUI::IsAgreed());
    CloudDiskProtoclUI::SetAgreed(m_disk.Agreed());
    ApplyEntrance();
}

void CloudDiskManagerUI::ApplyEntrance() {
    if (!m_tab)
        return;
    const bool offered = m_disk.Displayed() && m_disk.State() != CloudDiskState::None;
    PostMessageW(GetPaintWindow(), WM_PC_CLOUD_DISK_STATE, offered ? 1 : 0, 0);
    // To the sub-pages 0 means usable, so a locked disk must pass at least 1: a PadCount of 0
    // becomes 1, and 3 stays 3.
    ShowUnavailable(m_disk.State() == CloudDiskState::Locked ? std::max(m_disk.PadCount(), 1) : 0);
    // m_counting tells whether the timer is set. It keeps a further entrance reply during the
    // count-down from setting the timer again, and a disk that does not count down from killing
    // one that was never set.
    if (m_disk.CountsDown() && !m_counting) {
        m_counting = true;
        SetTimer(kCountdownTimer, kSecondMs);
    } else if (!m_disk.CountsDown() && m_counting) {
        m_counting = false;
        KillTimer(kCountdownTimer);
    }
    ShowExpireTips();
    // The badges depend on IsUsable() as well as on their counts, so a change of state has to show
    // or hide them.
    UpdateTabBadges();
}

void CloudDiskManagerUI::OnCountdown() {
    // False means that the count-down is over and the state has changed, so the whole entrance is
    // applied again; other ticks just renew the text of the tips.
    if (!m_disk.Tick()) {
        TS_LOG_INFO("the cloud disk closes; it asks for %d devices", m_disk.PadCount());
        m_counting = false;
        KillTimer(kCountdownTimer);
        ApplyEntrance();
        return;
    }
    ShowExpireTips();
}

void CloudDiskManagerUI::ShowExpireTips() {
    // Before the terms are agreed to, the count-down runs without a tip.
    const bool shown = m_disk.CountsDown() && m_disk.Agreed();
    const std::string text = m_disk.ExpireText();
    ForEachSubPage([&](ContainerBaseUI& page) {
        // A sub-page may lack the tip, hence TryFind; one that has expire_layout must have
        // expire_label too, which Find relies on.
        if (ui::CControlUI* tip = page.TryFind("expire_layout")) {
            tip->SetVisible(shown && !text.empty());
            page.Find("expire_label")->SetText(text);
        }
    });
}

void CloudDiskManagerUI::ShowUnavailable(int lockedFor) {
    ForEachSubPage([&](ContainerBaseUI& page) {
        if (ui::CControlUI* label = page.TryFind("device_label")) {
            label->SetVisible(lockedFor > 0);
            label->SetText(DeviceNeedText(lockedFor));
        }
    });
    // Used without null checks: ApplyEntrance, the caller, has made sure that m_tab exists, and
    // InitPage fills the pages before it applies the entrance.
    for (CloudDiskFilesUI* page : m_files)
        page->ShowUnavailable(lockedFor);
    m_upload->ShowUnavailable(lockedFor);
    m_download->ShowUnavailable(lockedFor);
    m_finished->SelectTab(lockedFor);
}

// The text is set even when the label stays hidden. Three uploads on a locked disk show no badge;
// after unlocking, UpdateTabBadges comes through here again and the 3 appears.
void CloudDiskManagerUI::SetTabCount(DiskTab tab, int count) {
    for (const Badge& badge : kBadges)
        if (badge.tab == tab)
            if (ui::CControlUI* label = TryFind(badge.label)) {
                label->SetText(TabCountText(count));
                label->SetVisible(count > 0 && m_disk.IsUsable());
            }
}

void CloudDiskManagerUI::UpdateTabBadges() {
    if (!m_upload)
        return;
    SetTabCount(DiskTab::Uploads, m_upload->GetTaskCount());
    SetTabCount(DiskTab::Downloads, m_download->GetTaskCount());
    SetTabCount(DiskTab::Finished, m_finished->GetCount());
}

void CloudDiskManagerUI::LoadTransferTasks() {
    // The finished list goes first, as the other two pages hold it as a listener and are bound to
    // their engines after it has been reloaded.
    if (m_finished)
        m_finished->Reload();
    if (m_download)
        m_download->InitDownloadManager();
    if (m_upload)
        m_upload->BindUploadManager();
}

// Lists that loaded well are left alone, so opening the page again keeps their ticks and scroll
// position. The space and the entrance are asked for on each call.
void CloudDiskManagerUI::RefreshCloudDisk() {
    for (CloudDiskFilesUI* page : m_files)
        if (page && page->WantsReload())
            page->Reload(true);
    RequestCloudDiskInfo();
    RequestCloudDiskEntrance();
}

void CloudDiskManagerUI::RequestCloudDiskInfo() {
    ShowWaiting(true);
    api::RequestMyPan().Send(Token(), [this](const Reply<CloudDiskInfo>& reply) {
        ShowWaiting(false);
        // After a failure the last known figures stay, both on screen and for the upload page.
        if (!reply.Ok())
            return;
        m_cloudSpace = reply->cloudSpace;
        m_usedSpace = reply->usedSpace;
        ShowCapacity();
        m_upload->SetFreeSpace(m_cloudSpace - m_usedSpace);
    });
}

void CloudDiskManagerUI::RequestCloudDiskEntrance() {
    // The answer may come after another account has logged in, before the page has been reset for it: the terms that
    // the former account agreed to are not the next one's.
    const SessionMark asked;
    api::RequestPanEntrance().Send(Token(), [this, asked](const Reply<CloudDiskEntrance>& reply) {
        if (!reply.Ok() || !asked.StillCurrent())
            return;
        const CloudDiskEntrance& entrance = reply.value;
        const bool offered = entrance.panDisplayFlag && entrance.panState >= 1 && entrance.panState <= 3;
        // Posted here as well as in ApplyEntrance: when panDisplayFlag is off,
        // SetCloudDiskEntrance is not called, and the main window would not get its 0.
        PostMessageW(GetPaintWindow(), WM_PC_CLOUD_DISK_STATE, offered ? 1 : 0, 0);
        if (entrance.panDisplayFlag)
            SetCloudDiskEntrance(entrance);
    });
}

void CloudDiskManagerUI::ShowCapacity() {
    Find("space_label")->SetText(CapacityText(m_usedSpace, m_cloudSpace));
    // Without a percentage, the label and the bar keep what they showed.
    if (const std::optional<int> percent = CapacityPercent(m_usedSpace, m_cloudSpace)) {
        Find("space_percent_label")->SetText(std::to_string(*percent) + "%");
        Find<ui::CProgressUI>("space_progress")->SetValue(*percent);
    }
}

void CloudDiskManagerUI::ShowProtocolIfNeeded() {
    // Consent known to either m_disk or the store is enough to skip the question.
    if (m_disk.Agreed() || CloudDiskProtoclUI::IsAgreed())
        return;
    const int devices = CDataManager::instance().GetPadCountInfo().padCount;
    const int needed = m_disk.PadCount();
    // A locked disk is not worth asking about while devices are short: with 3 needed and 2 held
    // nothing is shown, with 3 held the terms come up.
    if (m_disk.State() == CloudDiskState::Locked && devices < needed)
        return;
    const int64_t remain = m_disk.RemainingSeconds();
    // With too few devices, a remaining time of 0 ends here, while 3600 goes on to the terms. A
    // value of -1 also goes on, as if time were left.
    if (devices < needed && remain <= 0 && remain != -1)
        return;
    const base::LifetimeToken alive = Token();
    CloudDiskProtoclUI(GetPaintWindow()).DoModal();
    // Consent is read back from the store once the dialog has closed; if it is still missing, the
    // next call asks again.
    if (alive.Alive())
        m_disk.SetAgreed(CloudDiskProtoclUI::IsAgreed());
}

// Reports the first list as shown and loads nothing; reloading is left to RefreshCloudDisk.
void CloudDiskManagerUI::RefreshFilesPage() {
    if (m_files[0])
        m_files[0]->ReportShowOnce();
}

// Works on the two shared engines and on no sub-page, which lets the destructor call it too.
void CloudDiskManagerUI::ClearEngines() {
    UploadFileManager::instance().ClearAll();
    DownloadManager::instance().ClearAll();
}

// The engines are cleared first, so that the transfer pages do not reload the last account's
// tasks. ApplyEntrance comes last, to bring the views, timer and badges in line with the reset
// state.
void CloudDiskManagerUI::ResetCloudDisk() {
    ClearEngines();
    m_disk.Reset();
    m_disk.SetAgreed(CloudDiskProtoclUI::IsAgreed());
    m_cloudSpace = m_usedSpace = 0;
    // The file lists ask for the new account's files when the page is next opened; the transfer lists and the
    // finished list fill when the new account's transfers are loaded.
    for (CloudDiskFilesUI* page : m_files)
        page->ResetPage();
    m_upload->ResetPage();
    m_upload->ReloadPage();
    m_download->ResetPage();
    m_download->ReloadPage();
    m_finished->Reset();
    ApplyEntrance();
}

bool CloudDiskManagerUI::CheckTransferIsRunning() {
    // Stays empty while the disk is not usable; the engines are then given no question to put to
    // the user.
    ExitQuestion ask;
    if (m_disk.IsUsable())
        ask = [window = GetPaintWindow()](const std::string& text) { return ShowExitConfirm(window, {.text = text}); };
    // Uploads are checked first. If that gives true, the downloads are not checked, so the user
    // gets no second question.
    return UploadFileManager::instance().CheckUploadFileIsRunning(ask) ||
           DownloadManager::instance().CheckDownloadFileIsRunning(ask);
}

void CloudDiskManagerUI::RunAllTransfers(bool run) {
    UploadFileManager::instance().RunAllThreads(run);
    DownloadManager::instance().RunAllThreads(run);
}

// Differs from ResetCloudDisk in preparing for no next account: the stored consent is not read
// back, and the transfer pages are emptied without a reload.
void CloudDiskManagerUI::ClearTransferTasks() {
    ClearEngines();
    m_disk.Reset();
    m_cloudSpace = m_usedSpace = 0;
    for (CloudDiskFilesUI* page : m_files)
        page->ResetPage();
    m_upload->ResetPage();
    m_download->ResetPage();
    m_finished->Reset();
    ApplyEntrance();
}

void CloudDiskManagerUI::MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOUDDISK_FILES_CHANGED)
        OnFilesChanged();
    // Both transfer pages get each message, including the one handled above, and pick out their
    // own.
    m_upload->MesssageHandle(message, wParam, lParam);
    m_download->MesssageHandle(message, wParam, lParam);
}

void CloudDiskManagerUI::OnFilesChanged() {
    RequestCloudDiskInfo();
    // Unforced, so that a burst costs little: five uploads ending within one second ask for the
    // space five times, but reload each list at most once.
    for (CloudDiskFilesUI* page : m_files)
        page->Reload(false);
}

void CloudDiskManagerUI::OnRefresh() {
    RefreshCloudDisk();
}

// A file can stand in more than one list, so those out of sight are reloaded. The reload is
// forced, because the gap after a recent one could otherwise leave deleted files in them.
void CloudDiskManagerUI::OnFilesDeleted(const std::vector<std::string>& md5s) {
    for (const std::string& md5 : md5s) {
        m_upload->RemoveFileRows(md5);
        DownloadManager::instance().RemoveFileRows(md5);
    }
    RequestCloudDiskInfo();
    for (CloudDiskFilesUI* page : m_files)
        if (!page->IsShown())
            page->Reload(true);
}

void CloudDiskManagerUI::PickUploads() {
    if (m_upload)
        m_upload->PickFiles();
}

void CloudDiskManagerUI::GoBuy() {
    util::Report::instance().ReportStatInfo("fileuppage_buy_click");
    // Posted rather than sent, so the click handler returns before the main window acts on it.
    PostMessageW(GetPaintWindow(), WM_PC_GOTO_CASHIER, 0, 0);
}

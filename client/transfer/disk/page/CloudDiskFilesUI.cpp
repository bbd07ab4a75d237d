/*
 * Shows one kind of the cloud disk's files as tiles, and lets the user tick, delete and download
 * them. Reaching the end of the list asks m_pages for the next page; its reply is appended to
 * m_files, and the tiles are then built anew from that vector, so the tile at a position stands
 * for the entry at the same position. Ticks are kept in m_files, and the count, the tick-all box
 * and the tools above the list are worked out from it. Deletions are reported through m_notify, so
 * that the other lists can follow; downloads are handed to DownloadManager.
 */
#include "transfer/disk/page/CloudDiskFilesUI.h"

#include "base/Encoding.h"
#include "base/FileFacts.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Text.h"
#include "base/TextFormat.h"
#include "base/Time.h"
#include "base/UserSettings.h"
#include "base/Version.h"
#include "service/DataManager.h"
#include "service/api/CloudDisk.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "transfer/disk/DownloadFiles.h"
#include "transfer/disk/DownloadManager.h"
#include "transfer/disk/page/CloudDiskAlertUI.h"
#include "transfer/window/LocalFilePicker.h"

#include <algorithm>

namespace {

constexpr char kTileLayout[] = "Upload/CloudDiskFilesItem.xml";
// A forced reload is not held back by this gap, but it does start the gap anew.
constexpr int64_t kReloadGapMs = 2000;
// With the last scroll load at 1000 ms, a scroll at 1150 is dropped and one at 1200 may ask again.
constexpr int64_t kScrollGapMs = 200;
// DeleteFiles counts a reply with this code as a successful deletion, although the reply is not
// Ok.
constexpr int kRemovedAlready = 1100003;

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event);
}

// What the volume of the folder has free for the user; 0 when it cannot be told.
int64_t FreeBytesOf(const std::string& folder) {
    // The added backslash makes a bare "D:" mean the root of the drive, and a UNC name needs it.
    // The value read is what the calling user may use, which a quota can make smaller than the
    // free space of the volume.
    ULARGE_INTEGER free{};
    if (!GetDiskFreeSpaceExW(U2W(folder + "\\").c_str(), &free, nullptr, nullptr))
        return 0;
    return static_cast<int64_t>(free.QuadPart);
}

} // namespace

// Keeps `notify` by reference, so it must outlive the page. The control pointers stay null until
// InitPage; RebuildTiles, ShowFileTab and UpdateSelectedCount check for that.
CloudDiskFilesUI::CloudDiskFilesUI(int fileType, ICloudDiskFilesUINotify& notify)
    : ContainerBaseUI("Upload/CloudDiskFilesUI.xml"), m_fileType(fileType), m_notify(notify) {}

std::string CloudDiskFilesUI::GetShowEventName() const {
    switch (m_fileType) {
    case 0:
        return "fileuppage_show";
    case 1:
        return "fileuppage_app_show";
    default:
        return "fileuppage_file_show";
    }
}

void CloudDiskFilesUI::InitPage() {
    m_tab = Find<ui::CTabLayoutUI>("file_tab");
    m_tiles = Find<ui::CTileLayoutUI>("file_tile_layout");
    m_all = Find<ui::COptionUI>("select_all_opt");
    m_tiles->On(ui::NotifyType::Scroll, [this] {
        const int64_t now = CommonUtil::GetTimeStampMs();
        // Should the clock read earlier than the last mark, the gap is not applied; otherwise
        // scrolling would load nothing until the clock had caught up. Reload tests its own gap in
        // the same way.
        if (!m_tiles->IsScrolledToEnd() || (now >= m_lastScrollLoad && now - m_lastScrollLoad < kScrollGapMs))
            return;
        m_lastScrollLoad = now;
        RequestNextPage();
    });
    m_all->On(ui::NotifyType::SelectChanged, [this] { SelectAll(m_all->IsSelected()); });
    Find("upload_file_btn")->OnClick([this] { m_notify.PickUploads(); });
    Find("download_file_btn")->OnClick([this] {
        Report("fileuppage_download_click");
        DownloadSelectedFiles();
    });
    Find("delete_file_btn")->OnClick([this] {
        Report("fileuppage_rm_click");
        const std::vector<CloudDiskFileInfo> ticked = TickedFiles();
        // The dialog runs its own message loop, in which this page can be destroyed, so `alive` is
        // tested before any member is touched again.
        const base::LifetimeToken alive = Token();
        CloudDiskAlertUI alert(GetPaintWindow(), CloudDiskAlertUI::kDeleteFiles);
        alert.DoModal();
        if (alive.Alive() && alert.IsConfirmed())
            DeleteFiles(ticked);
    });
    Find("refresh_btn")->OnClick([this] {
        // Goes before OnRefresh: it clears m_stale and m_failed, so WantsReload() is false when
        // the manager goes through the lists, and this one is not asked for twice.
        Reload(true);
        m_notify.OnRefresh();
    });
    Find("file_net_refresh_btn")->OnClick([this] { Reload(true); });
    Find("buy_device_btn")->OnClick([this] { m_notify.GoBuy(); });
    Reload(true);
}

void CloudDiskFilesUI::Reload(bool force) {
    const int64_t now = CommonUtil::GetTimeStampMs();
    // A call inside the gap is dropped, not put off: after a reload at 5000 ms, an unforced one at
    // 6500 does nothing and one at 7000 runs.
    if (!force && now >= m_lastReload && now - m_lastReload < kReloadGapMs)
        return;
    m_lastReload = now;
    // Must be cleared before RequestNextPage, which returns at once while it is set.
    m_stale = false;
    // A reply to what was asked before is stale from now on; the next request goes out at once.
    m_pages.Refresh();
    m_files.clear();
    m_failed = false;
    RebuildTiles();
    RequestNextPage();
}

// With m_stale set, scrolling asks for nothing either. Zeroing m_lastReload lets the next Reload
// through, forced or not.
void CloudDiskFilesUI::ResetPage() {
    m_stale = true;
    m_pages.Refresh();
    m_files.clear();
    m_failed = false;
    m_lastReload = 0;
    m_lastScrollLoad = 0;
    RebuildTiles();
}

// Changes the view alone: files, ticks and requests under way are kept, so an unlocked list comes
// back as it was.
void CloudDiskFilesUI::ShowUnavailable(int lockedFor) {
    m_locked = lockedFor > 0;
    ShowFileTab();
}

void CloudDiskFilesUI::RequestNextPage() {
    if (m_stale)
        return;
    const int page = m_pages.NextPage();
    if (page == 0)
        return;
    // The page is marked as asked before ShowFileTab runs, because that reads IsBusy() to tell a
    // list still loading from an empty one.
    const uint64_t ticket = m_pages.Asked();
    ShowFileTab();
    ShowWaiting(true);
    api::RequestPanFileList(page, kPageSize, m_fileType)
        .Send(Token(), [this, ticket, page](const Reply<CloudDiskFileListData>& reply) {
            // Comes before the staleness test, since the request behind a stale reply turned the
            // waiting sign on as well.
            ShowWaiting(false);
            if (!m_pages.Answered(ticket, page, reply->totalPage, reply.Ok()))
                return;
            if (!reply.Ok()) {
                // A failure counts for the whole list if nothing is loaded yet. When page 3 fails,
                // the tiles of pages 1 and 2 stay and a tip is all that tells.
                m_failed = m_files.empty();
                // Of the three lists, the one in sight tells.
                if (IsShown())
                    ShowTip(GetPaintWindow(),
                            reply.message.empty() || reply.message == "成功" ? "加载失败，请重试" : reply.message);
                ShowFileTab();
                return;
            }
            // New entries come unticked: with 100 of 100 ticked, a second full page makes it 100
            // of 200, and the tick-all box clears while the 100 ticks stay.
            for (const CloudDiskFileInfo& file : reply->fileList)
                m_files.push_back({.file = file});
            RebuildTiles();
        });
}

// The handlers of a tile hold its index, so each change to the size or order of m_files needs a
// rebuild; without it a click would tick another file.
void CloudDiskFilesUI::RebuildTiles() {
    if (!m_tiles)
        return;
    m_tiles->RemoveAll();
    for (size_t index = 0; index < m_files.size(); ++index) {
        const Entry& entry = m_files[index];
        ui::CControlUI* tile = m_tiles->AddLayout(kTileLayout);
        tile->SetUserData(entry.file.md5);
        ui::CControlUI* name = tile->Find("file_name_label");
        name->SetText(entry.file.fileName);
        name->SetToolTip(entry.file.fileName);
        tile->Find("file_size_label")->SetText(CommonUtil::FormatFileSize(entry.file.fileSize));
        tile->Find("file_time_label")->SetText(util::time::FormatTime(entry.file.finishTime, "%Y/%m/%d %H:%M"));
        tile->Find("file_ctr")->SetBkImage(CommonUtil::GetFileIcon(entry.file.fileName));
        tile->SetSelected(entry.selected);
        auto* option = tile->Find<ui::COptionUI>("list_item_select_opt");
        option->SetSelectedQuietly(entry.selected);
        // A click elsewhere on the tile flips this same option, so both ways of ticking end in
        // Select.
        option->On(ui::NotifyType::SelectChanged, [this, option, index] { Select(index, option->IsSelected()); });
        // The whole tile ticks its file.
        tile->OnClick([option] { option->SetSelected(!option->IsSelected()); });
    }
    ShowFileTab();
    UpdateSelectedCount();
}

// The lock goes before everything else, then loaded files, then loading, failure and emptiness. A
// first page on its way shows kTiles; if it fails, kFailed follows, and if it brings no files,
// kEmpty.
void CloudDiskFilesUI::ShowFileTab() {
    if (!m_tab)
        return;
    if (m_locked) {
        // Tested before the switch, so the event is reported on entering the locked tab and not on
        // each later call.
        if (m_tab->GetCurSel() != kLocked)
            Report("fileuppage_disable_report");
        m_tab->SelectItem(kLocked);
    } else {
        // While the first page is on its way there is nothing to say yet: the tiles' page stays blank.
        const bool loading = m_files.empty() && m_pages.IsBusy();
        m_tab->SelectItem(!m_files.empty() || loading ? kTiles : m_failed ? kFailed : kEmpty);
    }
    Find("list_tools")->SetVisible(!m_locked);
    UpdateSelectedCount();
}

int CloudDiskFilesUI::SelectedCount() const {
    return static_cast<int>(std::count_if(m_files.begin(), m_files.end(), [](const Entry& e) { return e.selected; }));
}

void CloudDiskFilesUI::UpdateSelectedCount() {
    if (!m_all)
        return;
    const int selected = SelectedCount();
    Find("select_total_label")->SetText("已选择" + std::to_string(selected) + "个文件");
    Find("top_ctrl_layout")->SetVisible(selected > 0 && !m_locked);
    // Set quietly, because a change event from here would run SelectAll: unticking one file of
    // three would untick the other two.
    m_all->SetSelectedQuietly(!m_files.empty() && selected == static_cast<int>(m_files.size()));
    m_all->SetEnabled(!m_files.empty() && !m_locked);
}

// Also clears the ticks once downloads are queued. The tiles' options are set quietly, or each of
// them would call Select and count the whole list again.
void CloudDiskFilesUI::SelectAll(bool selected) {
    for (Entry& entry : m_files)
        entry.selected = selected;
    for (int index = 0; index < m_tiles->GetCount(); ++index) {
        ui::CControlUI* tile = m_tiles->GetItemAt(index);
        tile->SetSelected(selected);
        tile->Find<ui::COptionUI>("list_item_select_opt")->SetSelectedQuietly(selected);
    }
    UpdateSelectedCount();
}

void CloudDiskFilesUI::Select(size_t index, bool selected) {
    if (index >= m_files.size())
        return;
    m_files[index].selected = selected;
    if (static_cast<int>(index) < m_tiles->GetCount())
        m_tiles->GetItemAt(static_cast<int>(index))->SetSelected(selected);
    UpdateSelectedCount();
}

// Returns copies in list order, which stay valid when a reload clears m_files while a dialog is
// open.
std::vector<CloudDiskFileInfo> CloudDiskFilesUI::TickedFiles() const {
    std::vector<CloudDiskFileInfo> ticked;
    for (const Entry& entry : m_files) {
        if (entry.selected)
            ticked.push_back(entry.file);
    }
    return ticked;
}

// The ids tell the service what to remove; the digests find the local download rows and the tiles.
// A file without a digest is still sent by its id.
void CloudDiskFilesUI::DeleteFiles(const std::vector<CloudDiskFileInfo>& files) {
    std::vector<int> ids;
    std::vector<std::string> md5s;
    bool downloading = false;
    for (const CloudDiskFileInfo& file : files) {
        ids.push_back(file.id);
        if (!file.md5.empty()) {
            md5s.push_back(file.md5);
            downloading = downloading || DownloadManager::instance().HasMd5(file.md5);
        }
    }
    if (ids.empty())
        return;
    if (downloading) {
        const base::LifetimeToken alive = Token();
        CloudDiskAlertUI alert(GetPaintWindow(), CloudDiskAlertUI::kDeleteDownloading);
        alert.DoModal();
        if (!alive.Alive() || !alert.IsConfirmed())
            return;
        // The rows are paused before the request and removed after it succeeds, when
        // OnFilesDeleted reaches the manager.
        for (const std::string& md5 : md5s)
            DownloadManager::instance().PauseFileRows(md5);
    }
    ShowWaiting(true);
    api::RequestRemovePanFiles(ids, false).Send(Token(), [this, md5s](const Reply<SuccessFlag>& reply) {
        ShowWaiting(false);
        // Two tests follow, as an Ok reply can still deny success in successFlag. For
        // kRemovedAlready the flag is not looked at.
        if (!reply.Ok() && reply.code != kRemovedAlready)
            return ShowTip(GetPaintWindow(), reply.message.empty() ? "删除失败，请重试" : reply.message);
        if (reply.code != kRemovedAlready && !reply->successFlag)
            return ShowTip(GetPaintWindow(), "删除失败，请重试");
        RemoveFiles(md5s);
        ShowTip(GetPaintWindow(), "文件删除成功");
        // Called after this list has dropped the files: the manager reloads the lists out of sight
        // and leaves the one shown in its place.
        m_notify.OnFilesDeleted(md5s);
    });
}

// Erases one entry for each digest given, so a digest given twice takes out two entries; one not
// found is passed over.
void CloudDiskFilesUI::RemoveFiles(const std::vector<std::string>& md5s) {
    for (const std::string& md5 : md5s) {
        const auto found =
            std::find_if(m_files.begin(), m_files.end(), [&](const Entry& entry) { return entry.file.md5 == md5; });
        if (found != m_files.end())
            m_files.erase(found);
    }
    RebuildTiles();
}

// The digests are encoded, since a '&' or '+' in one would change the query. The path brings its
// own slash after panServer.
std::string CloudDiskFilesUI::DownloadUrl(const CloudDiskFileInfo& file) {
    return file.panServer + "/pan/downloadFileSlice?platform=3&client=win&version=" + base::kVersion +
           "&md5=" + base::UrlEncode(file.md5) + "&sha=" + base::UrlEncode(file.sha) +
           "&idcId=" + std::to_string(file.idcId);
}

void CloudDiskFilesUI::DownloadSelectedFiles() {
    const std::vector<CloudDiskFileInfo> chosen = TickedFiles();
    if (chosen.empty())
        return ShowTip(GetPaintWindow(), "请勾选需要下载的文件");
    // Six ticked files queue nothing, rather than the first five, and the ticks stay for the user
    // to change.
    if (std::ssize(chosen) > kMostDownloads) {
        Report("filedownlist_most_report");
        return ShowTip(GetPaintWindow(), "最多同时下载5个文件");
    }
    const base::LifetimeToken alive = Token();
    const std::string folder = ChooseFolder(GetPaintWindow(), prefs::Get(prefs::kFileDownloadFolder));
    if (!alive.Alive() || folder.empty())
        return;
    // Read after the folder chooser has closed, as the login can change while it is open.
    const UserInfo user = CDataManager::instance().GetUserInfo();
    if (user.userId <= 0 || user.sessionId.empty()) {
        ShowMsgBox(GetPaintWindow(), {.text = "获取用户信息失败，请重新登录！", .width = 300, .height = 180});
        return;
    }
    // With 1050 MB free, 1000 remain after the reserve. Files of 600, 500 and 300 MB leave 400,
    // then -100: the first downloads, the second and third are queued as NoLocalSpace, for short_
    // stays set once it is true. If the free space cannot be read, the sum starts below zero and
    // no file starts downloading.
    int64_t free = FreeBytesOf(folder) - kSpareBytes;
    bool short_ = false;
    for (const CloudDiskFileInfo& file : chosen) {
        free -= file.fileSize;
        short_ = short_ || free < 0;
        if (file.panServer.empty() || file.md5.empty() || file.sha.empty())
            continue;
        auto task = std::make_unique<DownloadTaskInfo>();
        task->size = file.fileSize;
        task->owner = GetPaintWindow();
        task->state = short_ ? DownloadState::NoLocalSpace : DownloadState::Downloading;
        task->url = DownloadUrl(file);
        task->md5 = file.md5;
        task->name = file.fileName;
        task->localPath = DownloadTargetPath(folder, file.fileName);
        if (task->localPath.empty())
            continue;
        // The manager takes over the task. A result other than 0 is logged and the remaining files
        // are still tried.
        if (DownloadManager::instance().AddTask(std::move(task), true, true) != 0)
            TS_LOG_WARNING("a download could not be queued");
    }
    // Offered as the starting folder the next time the chooser opens.
    prefs::Set(prefs::kFileDownloadFolder, folder);
    if (short_)
        ShowTip(GetPaintWindow(), "本地空间不足");
    SelectAll(false);
}

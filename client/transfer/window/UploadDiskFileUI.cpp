/*
 * Lists the files of the cloud disk page by page, lets the user pick some and turns the picks into
 * upload tasks. RequestPage appends each reply to m_files, and a file's index there is its
 * identity everywhere else: in the row tags, in m_options and in m_picked. Those indexes hold
 * because m_files only grows until Refresh empties all of them together. UploadPicked hands each
 * pick to the observer, which does the sending and installing. ShowTab decides between list,
 * empty, failed and locked page from the disk state, the pager and m_files, so it follows each
 * change of these.
 */
#include "transfer/window/UploadDiskFileUI.h"

#include "base/FileFacts.h"
#include "base/Json.h"
#include "base/TextFormat.h"
#include "base/Time.h"
#include "service/DataManager.h"
#include "service/api/CloudDisk.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "transfer/engine/FileHandleObserver.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/engine/UploadProtocol.h"
#include "transfer/window/UploadTaskBook.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kRowLayout[] = "Upload/UploadDiskFileShowItem.xml";
constexpr char kPickedRowLayout[] = "Upload/UploadDiskFileSelectItem.xml";
// Each page of the tab has its own notice that the disk will be emptied.
constexpr std::pair<const char*, const char*> kExpireTips[] = {
    {"disk_expire_layout", "disk_expire_label"},
    {"empty_disk_expire_layout", "empty_disk_empty_expire_label"},
    {"unable_disk_expire_layout", "unable_disk_empty_expire_label"},
};
constexpr const char* kExpireCloseButtons[] = {"disk_expire_close_btn", "empty_disk_expire_close_btn",
                                               "unable_disk_expire_close_btn"};

} // namespace

UploadDiskFileUI::UploadDiskFileUI(IUploadDiskFileObserver& observer)
    : ContainerBaseUI("Upload/UploadDiskListUI.xml"), m_observer(observer) {}

void UploadDiskFileUI::InitPage() {
    m_tab = Find<ui::CTabLayoutUI>("file_tab");
    m_list = Find<ui::CListUI>("disk_exit_list");
    m_all = Find<ui::COptionUI>("file_all_select_opt");
    m_pickedList = Find<ui::CListUI>("disk_select_list");
    // Reaching the end may be notified several times; RequestPage does nothing when the pager has
    // no page to give.
    m_list->On(ui::NotifyType::Scroll, [this] {
        if (m_list->IsScrolledToEnd())
            RequestPage();
    });
    m_all->On(ui::NotifyType::SelectChanged, [this] { PickAll(m_all->IsSelected()); });
    Find("file_all_cancel_btn")->OnClick([this] { PickAll(false); });
    for (const char* refresh : {"file_all_refresh_btn", "file_net_refresh_btn", "empty_refresh_btn"})
        Find(refresh)->OnClick([this] {
            util::Report::instance().ReportStatInfo("panupdialog_refresh_click");
            Refresh();
        });
    Find("upload_disk_btn")->OnClick([this] { UploadPicked(); });
    Find("buy_device_btn")->OnClick([this] { m_observer.GoBuy(); });
    // The three notices share one stored setting, so closing one of them closes all.
    for (const char* close : kExpireCloseButtons)
        Find(close)->OnClick([this] {
            UploadCacheFileManager::instance().SetExpireTipEnabled(false);
            ShowExpireTips();
        });
    Find<ui::COptionUI>("install_opt")->SetSelectedQuietly(true);
    UpdateCounts();
}

// Starts again from the first page and drops the picks, which are indexes into the emptied
// m_files. m_options must go with the rows, as it holds plain pointers to controls inside them.
// The null checks allow a call before InitPage has looked the controls up.
void UploadDiskFileUI::Refresh() {
    m_pages.Refresh();
    m_files.clear();
    m_picked.clear();
    m_options.clear();
    m_failed = false;
    if (m_list)
        m_list->RemoveAll();
    if (m_pickedList)
        m_pickedList->RemoveAll();
    if (m_all)
        m_all->SetSelectedQuietly(false);
    UpdateCounts();
    RequestPage();
}

void UploadDiskFileUI::RequestPage() {
    const int page = m_pages.NextPage();
    // There is nothing to ask for at present; UpdateCounts uses IsBusy to tell a running request
    // from a list that is complete.
    if (page == 0)
        return;
    // The pager is told first, because ShowTab and UpdateWaiting both read IsBusy.
    const uint64_t ticket = m_pages.Asked();
    ShowTab();
    UpdateWaiting();
    api::RequestPanFileList(page, kPageSize)
        .Send(Token(), [this, ticket, page](const Reply<CloudDiskFileListData>& reply) {
            // The ticket ties the reply to its request. One that the pager no longer accepts, say
            // because Refresh came in between, is dropped whole; its rows would otherwise be mixed
            // into the new list.
            if (!m_pages.Answered(ticket, page, reply->totalPage, reply.Ok()))
                return;
            UpdateWaiting();
            // A failure on a later page keeps the rows already loaded: ShowTab turns to the failed
            // page only when m_files is empty.
            m_failed = !reply.Ok();
            if (m_failed && GetPaintWindow() && IsWindowVisible(GetPaintWindow()))
                ShowTip(GetPaintWindow(), "获取云盘列表数据失败", 1);
            for (const CloudDiskFileInfo& file : reply->fileList) {
                m_files.push_back(file);
                // The index is that of the file just appended: with 20 files loaded, the next one
                // gets 20.
                AddFileRow(static_cast<int>(m_files.size()) - 1);
            }
            // Called after the files are in, since an empty m_files is what selects the empty
            // page.
            ShowTab();
            UpdateCounts();
        });
}

ui::CControlUI* UploadDiskFileUI::AddRow(ui::CListUI& list, const char* layout, int index) {
    const CloudDiskFileInfo& file = m_files[index];
    ui::CControlUI* row = list.AddLayout(layout);
    // The tag is the index into m_files, not the row's position. In the list of picks the two
    // differ, and SetPicked finds the row to remove by this tag.
    row->SetTag(index);
    row->Find("file_ctr")->SetBkImage(CommonUtil::GetFileIcon(file.fileName));
    ui::CControlUI* name = row->Find("file_name_label");
    name->SetText(file.fileName);
    name->SetToolTip(file.fileName);
    return row;
}

void UploadDiskFileUI::AddFileRow(int index) {
    const CloudDiskFileInfo& file = m_files[index];
    ui::CControlUI* row = AddRow(*m_list, kRowLayout, index);
    row->Find("size_label")->SetText(CommonUtil::FormatFileSize(file.fileSize));
    row->Find("time_label")->SetText(util::time::FormatTime(file.finishTime, "%m-%d %H:%M"));
    auto* option = row->Find<ui::COptionUI>("file_select_opt");
    option->On(ui::NotifyType::SelectChanged, [this, option, index] { Pick(index, option->IsSelected()); });
    // Rows are added in the order of m_files, so m_options[index] is the box of m_files[index].
    m_options.push_back(option);
}

// Follows a click on a single box. The box for all is ticked only when the picks cover every
// loaded file: with three files, two picks leave it clear and the third ticks it.
void UploadDiskFileUI::Pick(int index, bool picked) {
    SetPicked(index, picked);
    m_all->SetSelectedQuietly(!m_files.empty() && m_picked.size() == m_files.size());
    UpdateCounts();
}

// Reaches the loaded rows only; files on pages not yet asked for stay unpicked. With no files at
// all, the box for all is cleared again at once.
void UploadDiskFileUI::PickAll(bool picked) {
    for (size_t index = 0; index < m_options.size(); ++index)
        SetPicked(static_cast<int>(index), picked);
    m_all->SetSelectedQuietly(picked && !m_files.empty());
    UpdateCounts();
}

// The one place that changes m_picked after loading, keeping the box, the index and the row in the
// list of picks in step. The box is set quietly so that this doesn't come back as another
// SelectChanged.
void UploadDiskFileUI::SetPicked(int index, bool picked) {
    m_options[index]->SetSelectedQuietly(picked);
    const auto found = std::find(m_picked.begin(), m_picked.end(), index);
    // The file is already in the wanted state. This keeps an index from entering m_picked twice
    // when PickAll meets files that were picked one by one.
    if (picked == (found != m_picked.end()))
        return;
    if (picked) {
        m_picked.push_back(index);
        AddPickedRow(index);
        return;
    }
    m_picked.erase(found);
    for (int row = 0; row < m_pickedList->GetCount(); ++row)
        if (m_pickedList->GetItemAt(row)->GetTag() == index) {
            m_pickedList->RemoveAt(row);
            // An index has at most one row here, and removing it shifts the positions after it, so
            // the search ends.
            break;
        }
}

void UploadDiskFileUI::AddPickedRow(int index) {
    ui::CControlUI* row = AddRow(*m_pickedList, kPickedRowLayout, index);
    auto* remove = row->Find<ui::COptionUI>("file_delete_opt");
    // Starts ticked, so that the user's click is a change to unticked, which takes the file out of
    // the picks. It is set before the handler is attached.
    remove->SetSelectedQuietly(true);
    remove->On(ui::NotifyType::SelectChanged, [this, index] { Pick(index, false); });
}

void UploadDiskFileUI::UpdateCounts() {
    if (ui::CControlUI* count = TryFind("file_select_cnt_label"))
        count->SetText("已选 " + std::to_string(m_picked.size()) + " 个文件");
    if (ui::CControlUI* upload = TryFind("upload_disk_btn"))
        upload->SetEnabled(!m_picked.empty());
    // The text for a complete list needs both conditions; while a page is under way the label
    // gives only the number loaded so far.
    if (ui::CControlUI* total = TryFind("file_total_label"))
        total->SetText(m_pages.NextPage() == 0 && !m_pages.IsBusy()
                           ? "已全部加载，共" + std::to_string(m_files.size()) + "个"
                           : "已加载" + std::to_string(m_files.size()) + "个");
}

void UploadDiskFileUI::UpdateWaiting() {
    // Later pages come below rows that are in sight already.
    const bool waiting = m_pages.IsBusy() && m_files.empty() && IsShown();
    // Stores the new value and compares it with the old, so the overlay is touched only on a
    // change; a repeated call with the same result does nothing.
    if (waiting != std::exchange(m_waiting, waiting))
        ShowWaiting(waiting);
}

void UploadDiskFileUI::ShowTab() {
    if (!m_tab)
        return;
    // The order of the tests matters. A locked disk outranks whatever has been loaded, and a
    // running first request is tested before the empty case, which would otherwise flash up before
    // any file could have come.
    if (m_disk.State() == CloudDiskState::Locked)
        m_tab->SelectItem(kTooFewDevices);
    else if (m_files.empty() && m_pages.IsBusy())
        // The list stays blank below the waiting overlay until the first page has come.
        m_tab->SelectItem(kFiles);
    else if (m_failed && m_files.empty())
        m_tab->SelectItem(kFailed);
    else
        m_tab->SelectItem(m_files.empty() ? kEmpty : kFiles);
    // Picking and sending need files to pick from.
    const bool listed = m_tab->GetCurSel() == kFiles;
    Find("disk_tools")->SetVisible(listed);
    Find("disk_actions")->SetVisible(listed);
    // Comes after the tab is selected, because the list page's notice depends on which tab is
    // current.
    ShowExpireTips();
}

std::string UploadDiskFileUI::BuildTaskJson(const CloudDiskFileInfo& file, int taskId, const std::string& batchNo) {
    return base::WriteJson(base::JsonObject(
        {{"bachNo", batchNo}, {"md5", file.md5}, {"sha", file.sha}, {"fileName", file.fileName}, {"id", taskId}}));
}

void UploadDiskFileUI::UploadPicked() {
    if (m_picked.empty()) {
        ShowTip(GetPaintWindow(), "请选择文件", 1);
        return;
    }
    const bool cover = Find<ui::COptionUI>("install_opt")->IsSelected();
    // Reports from m_picked, so it has to run before PickAll empties it below.
    ReportUpload(cover);
    const int64_t userId = CDataManager::instance().GetUserInfo().userId;
    bool same = false;
    bool filtered = false;
    bool added = false;
    const base::LifetimeToken alive = Token();
    // Goes over a copy, so that a change to m_picked during the observer's calls can't invalidate
    // the loop.
    for (const int index : std::vector(m_picked)) {
        // Asked anew for each file, as the ones added before it may have used up the room.
        if (!m_observer.CanAddTask()) {
            m_observer.ShowTaskLimitTip();
            break;
        }
        const CloudDiskFileInfo& file = m_files[index];
        const int taskId = FileHandleMangerObserver::NewTaskId();
        const auto result = static_cast<FileResult>(m_observer.UploadDiskSelectFile(file, taskId));
        if (result == FileResult::Nothing)
            same = true;
        if (result == FileResult::AddedForTheRest)
            filtered = true;
        // An install is requested only for a file that at least partly became a task; for Nothing
        // the new task id is simply not used again.
        if (result == FileResult::Added || result == FileResult::AddedForTheRest) {
            added = true;
            const std::string batchNo = upload::MakeBatchNo(userId, CommonUtil::GetTimeStampMs(), file.md5);
            m_observer.InstallDiskFile(taskId, cover, BuildTaskJson(file, taskId, batchNo));
        }
        // The observer's calls may bring this page to its end; after that, neither its members nor
        // the tips below may be reached.
        if (!alive.Alive())
            return;
    }
    // If nothing was added, the user hears that the tasks exist already. If one pick gave Nothing
    // and another Added, uploads have begun and the tip speaks of filtered duplicates instead.
    // When all were simply added, there is no tip.
    if (same && !added)
        m_observer.ShowSameTaskTip();
    else if (filtered || same)
        m_observer.ShowFilteredTaskTip();
    PickAll(false);
    m_all->SetSelectedQuietly(false);
}

// Keeps its own copy of the state, so the page knows of a change only when this is called again.
// The label is looked up with TryFind, since it may not be there yet.
void UploadDiskFileUI::SetCloudDiskState(const CloudDiskEntranceState& state) {
    m_disk = state;
    if (ui::CControlUI* label = TryFind("unable_device_label"))
        label->SetText("您当前设备低于" + std::to_string(state.PadCount()) + "台，暂不满足云盘功能的使用要求");
    ShowTab();
}

void UploadDiskFileUI::SetExpireTip(const std::string& text) {
    m_expireTip = text;
    ShowExpireTips();
}

void UploadDiskFileUI::ShowExpireTips() {
    // An empty text means there is nothing to announce; a notice the user closed stays hidden even
    // when the countdown brings a new text.
    const bool shown = !m_expireTip.empty() && UploadCacheFileManager::instance().IsExpireTipEnabled();
    // The list page's notice sits above its tools, which only the list page shows.
    const bool listed = !m_tab || m_tab->GetCurSel() == kFiles;
    for (const auto& [layout, label] : kExpireTips) {
        ui::CControlUI* panel = TryFind(layout);
        if (!panel)
            continue;
        // Compares addresses, not characters. That works because layout is itself taken from
        // kExpireTips; a name from elsewhere with the same letters need not match.
        panel->SetVisible(shown && (layout != kExpireTips[0].first || listed));
        Find(label)->SetText(m_expireTip);
    }
}

void UploadDiskFileUI::ReportUpload(bool cover) const {
    Json::Value names(Json::arrayValue);
    // Each entry joins name and hash, so a.apk with md5 9f becomes a.apk_9f. The array is then
    // written to text and sent as one string within the outer object.
    for (const int index : m_picked)
        names.append(m_files[index].fileName + "_" + m_files[index].md5);
    Json::Value params;
    params["fileNum"] = static_cast<int>(m_picked.size());
    params["fileNames"] = base::WriteJson(names);
    util::Report::instance().ReportStatInfo("panupdialog_up_click", base::WriteJson(params));
    util::Report::instance().ReportStatInfo(cover ? "panupdialog_cover_report" : "panupdialog_skip_report");
}

#include "transfer/disk/page/CloudDiskCompelteUI.h"

#include "base/FileFacts.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/TextFormat.h"
#include "base/Time.h"

namespace {

constexpr char kRowLayout[] = "Upload/CloudDiskCompelteItem.xml";
constexpr char kListFile[] = "disk_list.txt";

// The time of day for today's records, the date for older ones; both in China time.
std::string FinishedWhen(int64_t timeMs) {
    if (util::time::GetDayKey(timeMs) == util::time::GetDayKey(CommonUtil::GetTimeStampMs()))
        return util::time::FormatTime(timeMs, "%H:%M:%S");
    const std::string date = util::time::FormatTime(timeMs, "%Y-%m-%d");
    return date.empty() ? util::time::FormatTime(CommonUtil::GetTimeStampMs(), "%Y-%m-%d") : date;
}

} // namespace

CloudDiskCompelteUI::CloudDiskCompelteUI() : ContainerBaseUI("Upload/CloudDiskCompeleteUI.xml") {}

std::string CloudDiskCompelteUI::ListFilePath() {
    const std::string folder = util::Path::GetUserFolderPath();
    return folder.empty() ? std::string() : folder + kListFile;
}

void CloudDiskCompelteUI::InitPage() {
    m_list = Find<ui::CListUI>("file_task_list");
    m_tab = Find<ui::CTabLayoutUI>("tab_layout");
    m_all = Find<ui::COptionUI>("compelte_all_opt");
    m_all->On(ui::NotifyType::SelectChanged, [this] {
        m_selected.clear();
        if (m_all->IsSelected())
            for (const FinishedTransfer& record : m_records.Records())
                m_selected.insert(record.id);
        RebuildRows();
    });
    Find("compelte_record_all_btn")->OnClick([this] { DeleteSelected(); });
    Reload();
}

void CloudDiskCompelteUI::Reload() {
    m_selected.clear();
    m_records.Load(ListFilePath());
    RebuildRows();
}

void CloudDiskCompelteUI::Reset() {
    m_selected.clear();
    m_records.Clear();
    RebuildRows();
}

bool CloudDiskCompelteUI::AddRecord(std::string_view key, std::string name, int64_t size, int64_t timeMs,
                                    bool isUpload) {
    if (!m_list || !m_records.Add(key, std::move(name), size, timeMs, isUpload))
        return false;
    Save();
    RebuildRows();
    return true;
}

void CloudDiskCompelteUI::SelectTab(int lockedFor) {
    m_locked = lockedFor > 0;
    RefreshSummary();
}

void CloudDiskCompelteUI::RebuildRows() {
    if (!m_list)
        return;
    m_list->RemoveAll();
    const std::vector<FinishedTransfer>& records = m_records.Records();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        ui::CControlUI* row = m_list->AddLayout(kRowLayout);
        const std::string id = record->id;
        row->Find("file_bg_ctr")->SetBkImage(CommonUtil::GetFileIcon(record->name));
        ui::CControlUI* name = row->Find("file_name_label");
        name->SetText(record->name);
        name->SetToolTip(record->name);
        row->Find("file_size_label")->SetText(CommonUtil::FormatFileSize(record->size));
        row->Find("type_ctrl")
            ->SetBkImage(record->isUpload ? "Upload/icon_upload_finished.png" : "Upload/icon_download_finished.png");
        row->Find("type_label")->SetText(record->isUpload ? "已上传" : "已下载");
        row->Find("file_time_label")->SetText(FinishedWhen(record->time));
        auto* option = row->Find<ui::COptionUI>("compelte_select_opt");
        option->SetSelectedQuietly(m_selected.contains(id));
        option->On(ui::NotifyType::SelectChanged, [this, option, id] {
            if (option->IsSelected())
                m_selected.insert(id);
            else
                m_selected.erase(id);
            RefreshSummary();
        });
        row->Find("compelte_item_delete_btn")->OnClick([this, id] { Delete(id); });
    }
    RefreshSummary();
}

void CloudDiskCompelteUI::Delete(const std::string& id) {
    if (!m_records.Remove(id))
        return;
    m_selected.erase(id);
    Save();
    RebuildRows();
}

void CloudDiskCompelteUI::DeleteSelected() {
    if (m_selected.empty())
        return;
    for (const std::string& id : m_selected)
        m_records.Remove(id);
    m_selected.clear();
    Save();
    RebuildRows();
}

void CloudDiskCompelteUI::Save() {
    if (!m_records.Save())
        TS_LOG_WARNING("the list of finished transfers could not be written");
}

void CloudDiskCompelteUI::RefreshSummary() {
    if (!m_tab)
        return;
    const int count = GetCount();
    const int selected = static_cast<int>(m_selected.size());
    m_tab->SelectItem(m_locked ? kLocked : count > 0 ? kList : kEmpty);
    Find("list_tools")->SetVisible(!m_locked);
    m_all->SetSelectedQuietly(count > 0 && selected == count);
    m_all->SetEnabled(count > 0);
    Find("total_size_label")->SetText("已全部加载，共" + std::to_string(count) + "个");
    Find("select_size_label")->SetText(selected < 1 ? "传输完成" : "已选择" + std::to_string(selected) + "个文件");
    ui::CControlUI* clear = Find("compelte_record_all_btn");
    clear->SetText(count > 0 && selected == count ? "清空全部记录" : "清除记录");
    clear->SetEnabled(selected > 0);
    if (m_owner)
        m_owner->SetTabCount(DiskTab::Finished, count);
}

#include "transfer/window/UploadFileListUI.h"

#include "base/FileFacts.h"
#include "base/Time.h"

namespace {

constexpr char kRowLayout[] = "Upload/UploadFileListItem.xml";
constexpr int kEmptyPage = 0;
constexpr int kListPage = 1;

struct HandLook {
    HandAction action;
    const char* icon;
    const char* tip;
};
constexpr HandLook kHandLooks[] = {
    {HandAction::Stop, "Upload/item_stop.png", "暂停"},
    {HandAction::Start, "Upload/item_start.png", "开始"},
    {HandAction::Retry, "Upload/item_refresh.png", "重新上传"},
    {HandAction::None, "Upload/upload_wait.png", ""},
};

const HandLook& LookOf(const TaskRow& row) {
    if (row.phase == RowPhase::Done)
        return kHandLooks[3];
    for (const HandLook& look : kHandLooks)
        if (look.action == row.Hand())
            return look;
    return kHandLooks[3];
}

} // namespace

UploadFileListUI::UploadFileListUI(IUploadFileListUIObserver& observer)
    : ContainerBaseUI("Upload/UploadFileListUI.xml"), m_observer(observer) {}

void UploadFileListUI::InitPage() {
    m_list = Find<ui::CListUI>("list_upload");
    m_states = Find<ui::CTabLayoutUI>("queue_states");
    ShowEmpty();
}

void UploadFileListUI::ShowEmpty() {
    if (m_states)
        m_states->SelectItem(m_rows.empty() ? kEmptyPage : kListPage);
}

void UploadFileListUI::AddRow(TaskRow row) {
    if (!m_list || row.taskId <= 0 || m_rows.contains(row.taskId))
        return;
    const int taskId = row.taskId;
    Shown& shown = m_rows[taskId];
    shown.row = std::move(row);
    shown.view = m_list->AddLayout(kRowLayout);
    shown.view->Find("btn_queue_hand")->OnClick([this, taskId] { OnHand(taskId); });
    shown.view->Find("btn_queue_delete")->OnClick([this, taskId] { OnDelete(taskId); });
    shown.view->Find("file_icon")->SetBkImage(CommonUtil::GetFileIcon(shown.row.name));
    Draw(shown);
    ShowEmpty();
}

const TaskRow* UploadFileListUI::Row(int taskId) const {
    const auto found = m_rows.find(taskId);
    return found != m_rows.end() ? &found->second.row : nullptr;
}

void UploadFileListUI::Change(int taskId, const std::function<void(TaskRow&)>& change) {
    const auto found = m_rows.find(taskId);
    if (found == m_rows.end())
        return;
    change(found->second.row);
    Draw(found->second);
}

void UploadFileListUI::RemoveRow(int taskId) {
    const auto found = m_rows.find(taskId);
    if (found == m_rows.end())
        return;
    m_list->Remove(found->second.view);
    m_rows.erase(found);
    ShowEmpty();
}

void UploadFileListUI::Reset() {
    if (m_list)
        m_list->RemoveAll();
    m_rows.clear();
    ShowEmpty();
}

void UploadFileListUI::Draw(const Shown& shown) const {
    const TaskRow& row = shown.row;
    ui::CControlUI* view = shown.view;
    ui::CControlUI* name = view->Find("lab_name");
    name->SetText(row.name);
    name->SetToolTip(row.name);
    view->Find("lab_cnt")->SetText(row.CountText());
    view->Find<ui::CProgressUI>("pro_upload")->SetValue(row.progress);
    ui::CControlUI* status = view->Find("lab_status");
    status->SetText(row.StatusText());
    status->SetToolTip(row.StatusText());
    status->SetAttribute("textcolor", row.phase == RowPhase::Failed ? "danger"
                                      : row.phase == RowPhase::Done ? "success"
                                                                    : "muted");
    const HandLook& look = LookOf(row);
    auto* hand = view->Find<ui::CLabelUI>("btn_queue_hand");
    hand->SetIcon(look.icon);
    hand->SetToolTip(look.tip);
    hand->SetEnabled(look.action != HandAction::None);
    ui::CControlUI* remove = view->Find("btn_queue_delete");
    remove->SetVisible(row.CanDelete());
}

void UploadFileListUI::OnHand(int taskId) {
    const auto found = m_rows.find(taskId);
    if (found == m_rows.end())
        return;
    const int64_t now = CommonUtil::GetTimeStampMs();
    if (now - found->second.lastClickMs <= kClickGapMs)
        return;
    found->second.lastClickMs = now;
    const HandAction action = found->second.row.Hand();
    if (action == HandAction::Stop)
        m_observer.StopTask(taskId);
    else if (action != HandAction::None)
        m_observer.StartTask(taskId);
}

void UploadFileListUI::OnDelete(int taskId) {
    const TaskRow* row = Row(taskId);
    if (!row)
        return;
    m_observer.OnClickFileItemDelete(taskId, !row->disk, row->sync, row->diskFileId);
}

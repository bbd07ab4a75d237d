/*
 * Keeps a list control in step with the row model: the model holds the state of each transfer and
 * DrawRow copies it onto the controls. Rows are tied to controls by position, so both must be
 * added to and removed from together, while handlers hold a row's id and look the row up again. A
 * click on a state button changes the model and the drawn row first and then calls the derived
 * list's hook. Changes to the set of rows end in ShowListOrEmpty and RefreshSelection, which
 * derive the page, the tool bar and the tab count from the model. InitPage has to run before rows
 * can be added.
 */
#include "transfer/disk/page/CloudDiskTransportUI.h"

#include "base/FileFacts.h"
#include "base/TextFormat.h"
#include "base/Time.h"
#include "telemetry/Report.h"
#include "uikit/builder/StyleSheet.h"

#include <algorithm>
#include <array>

namespace {

constexpr char kRowLayout[] = "Upload/CloudDiskTransportItem.xml";

struct StateLook {
    RowState state;
    const char* icon;
    const char* tip;
};
// The first entry is also what LookOf returns for a state that the table lacks, so Paused has to
// stay in front.
constexpr std::array<StateLook, 4> kStateLooks{{
    {RowState::Paused, "Upload/item_start.png", "继续"},
    {RowState::Running, "Upload/item_stop.png", "暂停"},
    {RowState::Waiting, "Upload/item_stop.png", ""},
    {RowState::Failed, "Upload/item_refresh.png", "重试"},
}};

const StateLook& LookOf(RowState state) {
    for (const StateLook& look : kStateLooks)
        if (look.state == state)
            return look;
    return kStateLooks[0];
}

void Report(const char* event) {
    util::Report::instance().ReportStatInfo(event);
}

} // namespace

CloudDiskTransportUI::CloudDiskTransportUI(const TransportLook& look)
    : ContainerBaseUI("Upload/CloudDiskTransportUI.xml"), m_look(look) {}

void CloudDiskTransportUI::SetListeners(CloudDiskCompelteUI* finished, ICloudDiskListUI* listener) {
    m_finished = finished;
    m_listener = listener;
}

void CloudDiskTransportUI::InitPage() {
    m_notifyWindow = GetPaintWindow();
    m_list = Find<ui::CListUI>("file_task_list");
    m_tab = Find<ui::CTabLayoutUI>("tab_layout");
    m_all = Find<ui::COptionUI>("all_opt");
    Find("empty_ctr")->SetBkImage(m_look.emptyImage);
    Find("empty_label")->SetText(m_look.emptyText);
    m_all->On(ui::NotifyType::SelectChanged, [this] { SelectAll(m_all->IsSelected()); });
    Find("start_all_btn")->OnClick([this] {
        StartFiles();
        RefreshSelection();
    });
    Find("stop_all_btn")->OnClick([this] {
        StopFiles();
        RefreshSelection();
    });
    Find("delte_all_btn")->OnClick([this] {
        DeleteFiles();
        RefreshSelection();
    });
    // Comes last because it empties the list and refreshes the tool bar through the controls found
    // above. The call is virtual, so a derived list's own reload runs here too.
    ReloadPage();
}

// Differs from ReloadPage only in the flag: the list is emptied in both, but here IsStale stays
// true, by which a derived list drops late messages and replies.
void CloudDiskTransportUI::ResetPage() {
    m_stale = true;
    RemoveAllRows();
}

void CloudDiskTransportUI::ReloadPage() {
    m_stale = false;
    RemoveAllRows();
}

void CloudDiskTransportUI::ShowUnavailable(int lockedFor) {
    m_locked = lockedFor > 0;
    ShowListOrEmpty();
}

// Each call that returns true also sends the event, so ask only when the answer decides something.
bool CloudDiskTransportUI::LimitReached(const std::string& besides) {
    if (!m_rows.LimitReachedBesides(besides))
        return false;
    Report(m_look.mostEvent);
    return true;
}

bool CloudDiskTransportUI::AddRow(TransferRow row) {
    if (!m_list)
        return false;
    // Copied before the row is moved into the model, because the parameter can no longer be read
    // for the control and the handlers.
    const std::string id = row.id;
    if (!m_rows.Add(std::move(row)))
        return false;
    ui::CControlUI* control = m_list->AddLayout(kRowLayout);
    control->SetUserData(id);
    const TransferRow& added = *m_rows.Find(id);
    control->Find("file_bg_ctr")->SetBkImage(CommonUtil::GetFileIcon(added.name));
    ui::CControlUI* name = control->Find("file_name_label");
    name->SetText(added.name);
    name->SetToolTip(added.name);
    auto* option = control->Find<ui::COptionUI>("select_opt");
    // The handlers capture the id by value and not a pointer to the row, so they stay valid when
    // the model moves or drops its rows.
    option->On(ui::NotifyType::SelectChanged, [this, option, id] { OnSelect(id, option->IsSelected()); });
    control->Find("item_click_btn")->OnClick([this, id] { OnStateButton(id); });
    control->Find("item_delete_btn")->OnClick([this, id] {
        Report(m_look.cancelEvent);
        DeleteItem(id);
        RefreshSelection();
    });
    DrawRow(id);
    ShowListOrEmpty();
    RefreshSelection();
    return true;
}

bool CloudDiskTransportUI::RemoveRow(const std::string& id) {
    // The position has to be read before the model forgets the row; it is the same position in the
    // list control, because AddRow appends to the end.
    const int index = m_rows.IndexOf(id);
    if (index < 0 || !m_list)
        return false;
    m_rows.Remove(id);
    m_list->RemoveAt(index);
    ShowListOrEmpty();
    RefreshSelection();
    return true;
}

void CloudDiskTransportUI::RemoveAllRows() {
    m_rows.Clear();
    if (m_list)
        m_list->RemoveAll();
    ShowListOrEmpty();
    RefreshSelection();
}

ui::CControlUI* CloudDiskTransportUI::RowControl(const std::string& id) const {
    const int index = m_rows.IndexOf(id);
    return index < 0 || !m_list || index >= m_list->GetCount() ? nullptr : m_list->GetItemAt(index);
}

void CloudDiskTransportUI::DrawRow(const std::string& id) {
    const TransferRow* row = m_rows.Find(id);
    ui::CControlUI* control = RowControl(id);
    if (!row || !control)
        return;
    // Bytes in flight are added to the confirmed ones but never shown beyond the size: 90 done and
    // 20 in flight of 100 give 100.
    const int64_t shown = std::min(row->done + row->inFlight, row->size);
    control->Find("file_size_label")
        ->SetText(CommonUtil::FormatFileSize(shown) + "/" + CommonUtil::FormatFileSize(row->size));
    control->Find<ui::CProgressUI>("progress")->SetValue(row->Percent(m_look.tab == DiskTab::Uploads ? 99 : 100));
    ui::CControlUI* status = control->Find("status_label");
    status->SetText(row->status);
    status->SetToolTip(row->status);
    status->SetTextColor(ui::NamedColor(row->failedLook ? "danger" : "muted"));
    const StateLook& look = LookOf(row->state);
    auto* button = control->Find<ui::CButtonUI>("item_click_btn");
    button->SetIcon(look.icon);
    button->SetToolTip(look.tip);
    control->Find<ui::COptionUI>("select_opt")->SetSelectedQuietly(row->selected);
}

void CloudDiskTransportUI::SetRowState(const std::string& id, RowState state, std::string status, bool failedLook) {
    m_rows.SetState(id, state, std::move(status), failedLook);
    DrawRow(id);
}

// A case that breaks out of the switch goes on to start the transfer, and one that returns has
// done its own work. A paused row with no free place becomes Waiting and calls WaitItem; with a
// free place it becomes Running and calls StartItem. The state is set before the hook, so that the
// row already counts as running when an engine asks about the limit.
void CloudDiskTransportUI::OnStateButton(const std::string& id) {
    const TransferRow* row = m_rows.Find(id);
    if (!row || !m_rows.AcceptClick(id, CommonUtil::GetTimeStampMs()))
        return;
    switch (row->state) {
    case RowState::Paused:
        if (LimitReached()) {
            SetRowState(id, RowState::Waiting, m_look.waitingText);
            WaitItem(id);
            return;
        }
        break;
    case RowState::Running:
        Report(m_look.stopEvent);
        SetRowState(id, RowState::Paused, m_look.pausedText);
        StopItem(id);
        return;
    case RowState::Waiting:
        // A waiting row that cannot start yet is paused for real, so that it no longer starts by itself.
        if (LimitReached()) {
            Report(m_look.stopEvent);
            SetRowState(id, RowState::Paused, m_look.pausedText);
            StopItem(id);
            return;
        }
        break;
    case RowState::Failed:
        Report(m_look.goEvent);
        SetRowState(id, RowState::Running, m_look.retryText);
        RetryItem(id);
        RefreshSelection();
        return;
    }
    Report(m_look.goEvent);
    SetRowState(id, RowState::Running, m_look.runningText);
    StartItem(id);
}

void CloudDiskTransportUI::OnSelect(const std::string& id, bool selected) {
    m_rows.Select(id, selected);
    RefreshSelection();
}

void CloudDiskTransportUI::SelectAll(bool selected) {
    m_rows.SelectAll(selected);
    for (const TransferRow& row : m_rows.Rows())
        DrawRow(row.id);
    RefreshSelection();
}

// Brings the tool bar and the tab count in line with the model. With 3 of 3 rows ticked the delete
// button reads "全部删除", with 2 of 3 just "删除", and with none the buttons are disabled.
void CloudDiskTransportUI::RefreshSelection() {
    if (!m_list)
        return;
    const int selected = m_rows.SelectedCount();
    const bool all = m_rows.AllSelected();
    Find("select_count_label")->SetText("已选择" + std::to_string(selected) + "个文件");
    m_all->SetSelectedQuietly(all);
    m_all->SetEnabled(!m_rows.Empty());
    // These names must match those that InitPage looks up, "delte_all_btn" in this very spelling.
    const std::pair<const char*, const char*> tools[] = {
        {"start_all_btn", "开始"}, {"stop_all_btn", "暂停"}, {"delte_all_btn", "删除"}};
    for (const auto& [name, text] : tools) {
        ui::CControlUI* button = Find(name);
        button->SetText(all ? std::string("全部") + text : std::string(text));
        button->SetEnabled(selected > 0);
    }
    if (m_listener)
        m_listener->SetTabCount(m_look.tab, GetTaskCount());
}

void CloudDiskTransportUI::ShowListOrEmpty() {
    // Before InitPage only m_locked is kept; the reload at the end of InitPage then shows the
    // right page.
    if (!m_tab)
        return;
    // Locked wins over both other pages, even while rows exist.
    m_tab->SelectItem(m_locked ? kLocked : m_rows.Empty() ? kEmpty : kList);
    Find("list_tools")->SetVisible(!m_locked);
}

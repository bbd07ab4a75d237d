#include "devicestate/CDeviceStateUI.h"

#include "base/Time.h"
#include "shell/MsgBoxes.h"

namespace {

constexpr char kStateList[] = "list_device_state";
constexpr char kMarkList[] = "list_custom_device_state";
constexpr char kRowBox[] = "checkbox_sel";
constexpr char kMarkBox[] = "checkbox_custom_sel";

const char* StateColour(const std::string& padStatus) {
    return padStatus == "0" ? "danger" : padStatus == "1" ? "success" : "ink";
}

std::string StateText(const std::string& padStatus) {
    if (padStatus == "0")
        return "故障";
    if (padStatus == "1")
        return "在线";
    return padStatus;
}

} // namespace

CDeviceStateUI::CDeviceStateUI(HWND owner)
    : XBaseUI(owner, "Main/device_state_ui.xml", "DeviceStateUI"), m_owner(owner) {
    SetWindowTitle("云手机状态");
}

void CDeviceStateUI::InitWnd() {
    MoveWaiting({0, 35, 0, 35});
    Find("btn_close1")->OnClick([this] { ShowWnd(false); });
    Find("btn_refresh")->OnClick([this] { RequestStateList(); });
    Find("btn_replace")->OnClick([this] { Replace(); });
    Find("btn_system_check")->OnClick([this] { ShowPage(true); });
    Find("btn_custom_settings")->OnClick([this] { ShowPage(false); });
    Find("checkbox_select_all")->On(ui::NotifyType::SelectChanged, [this](const ui::TNotifyUI& notification) {
        SelectAllRows(kStateList, kRowBox, notification.sender->IsSelected());
        CollectSelected();
    });
    Find("checkbox_custom_select_all")->On(ui::NotifyType::SelectChanged, [this](const ui::TNotifyUI& notification) {
        SelectAllRows(kMarkList, kMarkBox, notification.sender->IsSelected());
    });
    // The labels beside the select-all boxes tick them too.
    for (const std::pair<const char*, const char*>& pair :
         {std::pair{"label_select_all", "checkbox_select_all"},
          std::pair{"label_custom_select_all", "checkbox_custom_select_all"}}) {
        const char* box = pair.second;
        Find(pair.first)->OnClick([this, box] {
            ui::CControlUI* all = Find(box);
            all->SetSelected(!all->IsSelected());
            all->SetFocus();
        });
    }
    Find("btn_custom_remove_all")->OnClick([this] { ClearMarks(); });
    Find("btn_custom_commit")->OnClick([this] { ReportFaults(); });
}

void CDeviceStateUI::ShowAndRefresh() {
    ShowWnd();
    RequestStateList();
    FillMarkList();
}

void CDeviceStateUI::ShowPage(bool systemCheck) {
    Find("label_system_check")->SetVisible(systemCheck);
    Find("layout_system_check")->SetVisible(systemCheck);
    Find("label_custom_settings")->SetVisible(!systemCheck);
    Find("layout_custom_settings")->SetVisible(!systemCheck);
    Find("btn_replace")->SetVisible(systemCheck);
    Find("btn_custom_commit")->SetVisible(!systemCheck);
}

void CDeviceStateUI::RequestStateList() {
    Find("btn_refresh")->SetEnabled(false);
    Find<ui::CListUI>(kStateList)->RemoveAll();
    Find("list_state_empty")->SetVisible(false);
    ShowWaiting(true);
    api::RequestRenewPadList().Send(Token(), [this](const Reply<std::vector<RenewPadCandidate>>& reply) {
        ShowWaiting(false);
        Find("btn_refresh")->SetEnabled(true);
        if (reply.Ok()) {
            AbnormalPads::instance().detected.clear();
            for (const RenewPadCandidate& candidate : reply.value)
                AbnormalPads::instance().detected.insert(candidate.padCode);
        }
        FillStateList(reply.value);
    });
}

void CDeviceStateUI::FillStateList(const std::vector<RenewPadCandidate>& candidates) {
    auto* list = Find<ui::CListUI>(kStateList);
    list->RemoveAll();
    Find<ui::COptionUI>("checkbox_select_all")->SetSelectedQuietly(false);
    for (const RenewPadCandidate& candidate : candidates) {
        ui::CControlUI* row = list->AddLayout("Main/device_state_item.xml");
        row->SetUserData(candidate.padCode);
        row->Find("label_device_name")->SetText(candidate.userPadName);
        ui::CControlUI* state = row->Find("label_device_state");
        state->SetText(StateText(candidate.padStatus));
        state->SetAttribute("textcolor", StateColour(candidate.padStatus));
        row->Find("label_device_time")->SetText(util::time::FormatTimeString(std::to_string(candidate.expireTime)));
        row->Find(kRowBox)->On(ui::NotifyType::SelectChanged, [this] {
            CollectSelected();
            SyncSelectAll(kStateList, "checkbox_select_all", kRowBox);
        });
    }
    Find("list_state_empty")->SetVisible(candidates.empty());
    m_selected.clear();
}

void CDeviceStateUI::SelectAllRows(const char* list, const char* rowBox, bool selected) {
    const auto* rows = Find<ui::CListUI>(list);
    for (int i = 0; i < rows->GetCount(); ++i)
        rows->GetItemAt(i)->Find<ui::COptionUI>(rowBox)->SetSelectedQuietly(selected);
}

void CDeviceStateUI::SyncSelectAll(const char* list, const char* box, const char* rowBox) {
    const auto* rows = Find<ui::CListUI>(list);
    int ticked = 0;
    for (int i = 0; i < rows->GetCount(); ++i)
        ticked += rows->GetItemAt(i)->Find(rowBox)->IsSelected() ? 1 : 0;
    const bool all = rows->GetCount() > 0 && ticked == rows->GetCount();
    if (auto* selectAll = Find<ui::COptionUI>(box); selectAll->IsSelected() != all)
        selectAll->SetSelectedQuietly(all);
}

void CDeviceStateUI::CollectSelected() {
    m_selected.clear();
    const auto* rows = Find<ui::CListUI>(kStateList);
    for (int i = 0; i < rows->GetCount(); ++i) {
        ui::CControlUI* row = rows->GetItemAt(i);
        if (row->Find(kRowBox)->IsSelected())
            m_selected.push_back({row->GetUserData(), row->Find("label_device_name")->GetText()});
    }
}

void CDeviceStateUI::RemoveStateRow(const std::string& padCode) {
    auto* rows = Find<ui::CListUI>(kStateList);
    for (int i = 0; i < rows->GetCount(); ++i) {
        if (rows->GetItemAt(i)->GetUserData() == padCode)
            return rows->RemoveAt(i);
    }
}

void CDeviceStateUI::Replace() {
    CollectSelected();
    if (m_selected.empty()) {
        ShowMsgBox(GetHWND(), "请选择要更换的设备");
        return;
    }
    // The list may be filled again while the user is asked, which unticks every row; what was ticked goes.
    std::deque<PadToReplace> chosen = m_selected;
    const base::LifetimeToken open = Token();
    const std::optional<ReplacePadChoice> choice = ShowReplacePadConfirm(GetHWND());
    if (!choice || !open.Alive())
        return;
    m_selected = std::move(chosen);
    m_replaceStarted = true;
    ShowWnd(false);
    PostMessageW(m_owner, WM_PC_RENEW_ABNORMAL, choice->keepAppIcons ? 1 : 0, 0);
}

size_t CDeviceStateUI::FillMarkList() {
    auto* list = Find<ui::CListUI>(kMarkList);
    list->RemoveAll();
    Find<ui::COptionUI>("checkbox_custom_select_all")->SetSelectedQuietly(false);
    const std::deque<AbnormalMark>& marks = AbnormalPads::instance().marks;
    for (const AbnormalMark& mark : marks) {
        ui::CControlUI* row = list->AddLayout("Main/device_state_item_custom.xml");
        row->SetUserData(mark.padCode);
        ui::CControlUI* name = row->Find("label_custom_device_name");
        name->SetText(mark.padName);
        name->SetUserData(std::to_string(mark.userPadId));
        row->Find("label_custom_device_state")->SetText("已标识");
        row->Find("label_custom_device_time")->SetText(mark.leftTime);
        row->Find("btn_custom_delete")->OnClick([this, row] { RemoveMark(row); });
        row->Find(kMarkBox)->On(ui::NotifyType::SelectChanged,
                                [this] { SyncSelectAll(kMarkList, "checkbox_custom_select_all", kMarkBox); });
    }
    Find("list_marks_empty")->SetVisible(marks.empty());
    return marks.size();
}

void CDeviceStateUI::RemoveMark(ui::CControlUI* row) {
    const std::string padCode = row->GetUserData();
    Find<ui::CListUI>(kMarkList)->Remove(row);
    AbnormalPads::instance().Unmark(padCode);
    PostMessageW(m_owner, WM_PC_ABNORMAL_CHANGED, 2, 0);
}

void CDeviceStateUI::ClearMarks() {
    const base::LifetimeToken open = Token();
    if (!ShowMsgBox(GetHWND(), {.text = "是否清空当前列表数据?", .title = "提示", .type = MsgBoxType::Confirm}) ||
        !open.Alive())
        return;
    Find<ui::CListUI>(kMarkList)->RemoveAll();
    PostMessageW(m_owner, WM_PC_ABNORMAL_CHANGED, 1, 0);
}

void CDeviceStateUI::ReportFaults() {
    const auto* rows = Find<ui::CListUI>(kMarkList);
    if (rows->GetCount() == 0) {
        ShowMsgBox(GetHWND(), {.text = "列表数据为空。", .title = "提示"});
        return;
    }
    m_reported.clear();
    for (int i = 0; i < rows->GetCount(); ++i) {
        ui::CControlUI* row = rows->GetItemAt(i);
        if (row->Find(kMarkBox)->IsSelected())
            m_reported.push_back(row->Find("label_custom_device_name")->GetUserData());
    }
    if (m_reported.empty()) {
        ShowMsgBox(GetHWND(), {.text = "请勾选列表数据。", .title = "提示"});
        return;
    }
    ShowWaiting(true);
    api::RequestAddFaultTag(m_reported).Send(Token(), [this](const Reply<>& reply) { OnFaultsReported(reply); });
}

void CDeviceStateUI::OnFaultsReported(const Reply<>& reply) {
    ShowWaiting(false);
    if (!reply.Ok()) {
        ShowMsgBox(GetHWND(), {.text = reply.message.empty() ? "Json错误，解析失败" : reply.message, .title = "提示"});
        return;
    }
    auto* rows = Find<ui::CListUI>(kMarkList);
    for (int i = rows->GetCount() - 1; i >= 0; --i) {
        ui::CControlUI* row = rows->GetItemAt(i);
        if (std::ranges::count(m_reported, row->Find("label_custom_device_name")->GetUserData()) == 0)
            continue;
        AbnormalPads::instance().Unmark(row->GetUserData());
        rows->RemoveAt(i);
    }
    PostMessageW(m_owner, WM_PC_ABNORMAL_CHANGED, 2, 0);
    if (IsWindowVisible(GetHWND()) && !reply.message.empty())
        ShowMsgBox(GetHWND(), reply.message);
}

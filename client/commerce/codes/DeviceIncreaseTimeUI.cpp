#include "commerce/codes/DeviceIncreaseTimeUI.h"

#include <string>

#include "base/Text.h"
#include "commerce/codes/AuthorizationInputUI.h"
#include "commerce/codes/CodeRowLook.h"
#include "commerce/codes/CodeText.h"
#include "shell/MsgBoxes.h"

namespace {

using codes::CodeResult;
using codes::CodeRow;

// In the order of codes::kGradeTabs.
constexpr std::array kTabOptions{"option_vip", "option_gvip", "option_kvip", "option_iphonev", "option_iphoneg"};

} // namespace

CDevicesIncreaseTimeUI::CDevicesIncreaseTimeUI()
    : UControlBase("BuyUI/IncreaseTime.xml"),
      m_list(Find<ui::CContainerUI>("list_authorization")),
      m_commit(Find("btn_commit")),
      m_picture(*this),
      m_redeemer(api::ActivationType::Renew,
                 {.pictureCode = [this] { return m_picture.Code(); },
                  .answered =
                      [this](const ActivationResult& result, CodeRedeemer::Totals) {
                          m_picture.Hide();
                          // The user may have gone to another tab meanwhile.
                          if (m_committing)
                              codes::MarkOutcomes(m_model.RowsOf(*m_committing), result);
                          Draw();
                      },
                  .failed = [this](const ServiceResult& reply) { OnFailed(reply); },
                  .finished = [this](CodeRedeemer::Totals totals) { OnFinished(totals); }}) {
    for (size_t tab = 0; tab < kTabOptions.size(); ++tab) {
        m_tabs.push_back(Find(kTabOptions[tab]));
        m_tabs.back()->On(ui::NotifyType::SelectChanged, [this, tab] {
            if (m_tabs[tab]->IsSelected())
                SelectTab(tab, false);
        });
    }
    Find("btn_add_authorization")->OnClick([this] { AddCodes(); });
    m_commit->OnClick([this] { Commit(); });
    Find("btn_back")->OnClick([this] { PostMessageW(m_owner, WM_PC_ACTIVATION_BACK, 0, 0); });
    Find("btn_remove_all")->OnClick([this] {
        if (!Ask("是否清空列表数据？"))
            return;
        m_model.Rows().clear();
        Finish("已完成.");
    });
    Find("btn_remove_failed")->OnClick([this] {
        codes::ClearResults(m_model.Rows(), CodeResult::Failed);
        Finish("已完成.");
    });
    Find("btn_remove_success")->OnClick([this] {
        codes::RemoveRows(m_model.Rows(), CodeResult::Succeeded);
        Finish("已完成.");
    });
    Find("btn_refresh_list_item")->OnClick([this] {
        if (!Ask("刷新列表数据将被重置，是否继续?") || !m_model.Current())
            return;
        m_model.Select(*m_model.Current(), true);
        Draw();
        ShowMsgBox(m_owner, "已完成.");
    });
    Draw();
}

void CDevicesIncreaseTimeUI::InitPage() {
    m_owner = GetPaintWindow();
}

void CDevicesIncreaseTimeUI::ShowDevices(codes::RenewRowModel::DevicesByGrade devices, bool ios) {
    const std::optional<size_t> first = m_model.SetDevices(std::move(devices), ios);
    if (first)
        SelectTab(*first, true);
    else
        m_model.Rows().clear();
    for (size_t tab = 0; tab < m_tabs.size(); ++tab)
        m_tabs[tab]->SetSelected(first == tab);
    Draw();
}

void CDevicesIncreaseTimeUI::Clear() {
    m_model = {};
    m_committing.reset();
    m_picture.Hide();
    m_commit->SetEnabled(true);
    ShowDevices({}, false);
}

void CDevicesIncreaseTimeUI::SelectTab(size_t tab, bool reload) {
    m_model.Select(tab, reload);
    Draw();
}

bool CDevicesIncreaseTimeUI::Ask(const char* text) const {
    const base::LifetimeToken alive = Token();
    return ShowMsgBox(m_owner, {.text = text, .title = "提示", .type = MsgBoxType::Confirm}) && alive.Alive();
}

void CDevicesIncreaseTimeUI::Finish(const char* text) {
    m_model.RowsChanged();
    Draw();
    ShowMsgBox(m_owner, text);
}

void CDevicesIncreaseTimeUI::AddCodes() {
    CAuthorizationInputUI input(m_owner);
    if (input.DoModal() != CAuthorizationInputUI::kConfirmed || input.GetCodes().empty())
        return;
    std::vector<CodeRow>& rows = m_model.Rows();
    const bool answered = std::ranges::any_of(rows, [](const CodeRow& row) { return row.result != CodeResult::None; });
    if (answered && !Ask("已使用的激活码将会被覆盖，是否继续？"))
        return;
    for (const CodeResult used : {CodeResult::Succeeded, CodeResult::Failed})
        codes::ClearResults(rows, used);
    const codes::RenewRowModel::Placed placed = m_model.PlaceCodes(input.GetCodes());
    Draw();
    const base::LifetimeToken alive = Token();
    if (placed.exceeded)
        ShowMsgBox(m_owner, "添加的激活码超过续时设备的总数,超出的部分不会添加到列表中。");
    if (placed.duplicates > 0 && alive.Alive())
        ShowMsgBox(m_owner, codes::DuplicatesText(static_cast<size_t>(placed.duplicates)));
}

void CDevicesIncreaseTimeUI::Commit() {
    std::vector<CodeRow>& rows = m_model.Rows();
    if (rows.empty())
        return void(ShowMsgBox(m_owner, "列表中的数据为空"));
    if (m_redeemer.Running())
        return;
    // By the device's id as text, which is the order in which the service takes them; a device gets its first code.
    std::map<std::string, std::string> pairs;
    for (CodeRow& row : rows) {
        if (row.result == CodeResult::Succeeded) {
            Draw();
            return void(ShowMsgBox(m_owner, "请先清空成功项的数据."));
        }
        // Only the rows above the first without a code.
        if (row.code.empty())
            break;
        pairs.try_emplace(std::to_string(row.userPadId), row.code);
        row.state.clear();
    }
    Draw();
    if (pairs.empty())
        return void(ShowMsgBox(m_owner, "请输入激活码."));
    if (m_picture.IsShown() && m_picture.Code().empty())
        return void(ShowMsgBox(m_owner, {.text = "验证码不能为空.", .title = "提示"}));
    std::vector<CodeRedeemer::Entry> entries;
    for (const auto& [userPadId, code] : pairs)
        entries.push_back({.code = code, .userPadId = userPadId});
    m_commit->SetEnabled(false);
    m_committing = m_model.Current();
    m_redeemer.Commit(entries);
}

void CDevicesIncreaseTimeUI::OnFailed(const ServiceResult& reply) {
    if (reply.IsForPage())
        return;
    if (reply.code == api::kPictureCodeWanted || reply.code == api::kPictureCodeWrong) {
        m_picture.Ask();
        return void(ShowMsgBox(m_owner, {.text = reply.message, .title = "提示"}));
    }
    if (reply.code == result_code::kTransferFailed) {
        // The renewal may have happened all the same.
        PostMessageW(m_owner, WM_PC_PADS_ACTIVATED, 0, 0);
        return void(ShowMsgBox(m_owner, "未知原因，请稍后再试."));
    }
    ShowMsgBox(m_owner, reply.message);
}

void CDevicesIncreaseTimeUI::OnFinished(CodeRedeemer::Totals totals) {
    m_commit->SetEnabled(true);
    if (totals.succeeded > 0)
        PostMessageW(m_owner, WM_PC_PADS_ACTIVATED, 0, 0);
}

void CDevicesIncreaseTimeUI::Draw() {
    m_list->RemoveAll();
    std::vector<CodeRow>& rows = m_model.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CodeRow& row = rows[i];
        ui::CControlUI* item = m_list->AddLayout("BuyUI/IncreaseTimeItem.xml");
        item->Find("layout_device_name")->SetUserData(std::to_string(row.userPadId));
        item->Find("layout_code")->SetUserData(row.code);
        item->Find("label_device_name")->SetText(row.padName);
        item->Find("label_device_name")->SetToolTip(row.padName);
        item->Find("label_code")->SetText(row.code);
        item->Find("label_code")->SetToolTip(row.code);
        codes::ShowState(*item->Find("label_state"), row);
        item->Find("btn_item_remove")->OnClick([this, i] {
            m_model.Rows().erase(m_model.Rows().begin() + static_cast<ptrdiff_t>(i));
            m_model.RowsChanged();
            Draw();
        });
    }
    const codes::RowCounts counts = codes::Count(rows);
    Find("label_item_cout")->SetText(base::Format("云手机名称(%d)", m_model.ShownDevices()));
    Find("label_code_cout")->SetText(base::Format("激活码(%d)", counts.codes));
    Find("label_item_state")->SetText(base::Format("激活状态(成功：%d，失败：%d)", counts.succeeded, counts.failed));
}

#include "commerce/codes/AddPadUI.h"

#include "base/Text.h"
#include "commerce/codes/AuthorizationInputUI.h"
#include "commerce/codes/CodeRowLook.h"
#include "commerce/codes/CodeText.h"
#include "service/DataManager.h"
#include "shell/MsgBoxes.h"

namespace {

using codes::CodeResult;

} // namespace

CAddPadUI::CAddPadUI()
    : UControlBase("BuyUI/AddPadUI.xml"),
      m_list(Find<ui::CContainerUI>("list_authorization")),
      m_commit(Find("btn_commit")),
      m_picture(*this),
      m_redeemer(api::ActivationType::AddPads,
                 {.pictureCode = [this] { return m_picture.Code(); },
                  .answered =
                      [this](const ActivationResult& result, CodeRedeemer::Totals totals) {
                          m_picture.Hide();
                          if (totals.succeeded > 0)
                              CDataManager::instance().Data()->hasGradePads = true;
                          codes::MarkOutcomes(m_rows, result);
                          Draw();
                      },
                  .failed = [this](const ServiceResult& reply) { OnFailed(reply); },
                  .finished = [this](CodeRedeemer::Totals totals) { OnFinished(totals); }}) {
    Find("btn_remove_all")->OnClick([this] { RemoveAll(); });
    Find("btn_remove_success")->OnClick([this] { RemoveSucceeded(); });
    Find("btn_add_authorization")->OnClick([this] { AddCodes(); });
    m_commit->OnClick([this] { Commit(); });
    Find("btn_addpad_back")->OnClick([this] { PostMessageW(m_owner, WM_PC_ACTIVATION_BACK, 0, 0); });
    ResetGroups();
    Draw();
}

void CAddPadUI::InitPage() {
    m_owner = GetPaintWindow();
}

void CAddPadUI::ResetGroups() {
    auto* groups = Find<ui::CComboUI>("combo_select_group");
    groups->RemoveAll();
    groups->AddItem("默认分组", 0);
    groups->SelectItemQuietly(0);
}

void CAddPadUI::Clear() {
    m_rows.clear();
    m_picture.Hide();
    m_commit->SetEnabled(true);
    Draw();
}

void CAddPadUI::AddCodes() {
    CAuthorizationInputUI input(m_owner);
    if (input.DoModal() != CAuthorizationInputUI::kConfirmed || input.GetCodes().empty())
        return;
    std::vector<std::string> listed;
    for (const codes::CodeRow& row : m_rows)
        listed.push_back(row.code);
    const std::vector<std::string> duplicates = codes::Duplicates(listed, input.GetCodes());
    const base::LifetimeToken alive = Token();
    if (!duplicates.empty())
        ShowMsgBox(m_owner, codes::DuplicatesText(duplicates.size()));
    if (!alive.Alive())
        return;
    for (const std::string& code : codes::WithoutDuplicates(input.GetCodes(), duplicates))
        m_rows.push_back({.code = code});
    Draw();
}

bool CAddPadUI::AskAboutRows(const char* text) const {
    const base::LifetimeToken alive = Token();
    return !m_rows.empty() && ShowMsgBox(m_owner, {.text = text, .type = MsgBoxType::Confirm}) && alive.Alive();
}

void CAddPadUI::RemoveAll() {
    if (!AskAboutRows("是否清空列表数据？"))
        return;
    m_rows.clear();
    Draw();
}

void CAddPadUI::RemoveSucceeded() {
    if (!AskAboutRows("是否移除列表成功项数据？"))
        return;
    codes::RemoveRows(m_rows, CodeResult::Succeeded);
    Draw();
}

void CAddPadUI::Commit() {
    if (m_rows.empty())
        return void(ShowMsgBox(m_owner, "列表中的数据为空"));
    if (m_redeemer.Running())
        return;
    m_commit->SetEnabled(false);
    std::vector<CodeRedeemer::Entry> entries;
    for (codes::CodeRow& row : m_rows) {
        if (row.result == CodeResult::Succeeded) {
            Draw();
            m_commit->SetEnabled(true);
            return void(ShowMsgBox(m_owner, "请先清空成功项的数据."));
        }
        row.state.clear();
        entries.push_back({.code = row.code});
    }
    if (m_picture.IsShown() && m_picture.Code().empty()) {
        m_commit->SetEnabled(true);
        return void(ShowMsgBox(m_owner, "图形验证码不能为空!"));
    }
    const auto* group = Find<ui::CComboUI>("combo_select_group")->GetSelectedItem();
    if (!group) {
        m_commit->SetEnabled(true);
        return;
    }
    Draw();
    m_redeemer.Commit(entries, static_cast<int>(group->GetTag()));
}

void CAddPadUI::OnFailed(const ServiceResult& reply) {
    // The devices may have been added all the same.
    if (reply.code == result_code::kTransferFailed)
        PostMessageW(m_owner, WM_PC_PADS_ACTIVATED, 0, 0);
    if (reply.code == api::kPictureCodeWanted || reply.code == api::kPictureCodeWrong)
        m_picture.Ask();
    if (!reply.IsForPage())
        ShowMsgBox(m_owner, {.text = reply.message, .title = "提示"});
}

void CAddPadUI::OnFinished(CodeRedeemer::Totals totals) {
    m_commit->SetEnabled(true);
    // Also after a later batch failed: the devices of the earlier ones are there.
    if (totals.succeeded > 0)
        PostMessageW(m_owner, WM_PC_PADS_ACTIVATED, 0, 0);
}

void CAddPadUI::Draw() {
    m_list->RemoveAll();
    for (const codes::CodeRow& row : m_rows) {
        ui::CControlUI* item = m_list->AddLayout("BuyUI/AddPadItem.xml");
        item->Find("layout_code")->SetUserData(row.code);
        item->Find("label_device_code")->SetText(row.code);
        codes::ShowState(*item->Find("label_state"), row);
    }
    const codes::RowCounts counts = codes::Count(m_rows);
    Find("label_item_cout")->SetText(base::Format("激活码(%d)", counts.rows));
    Find("label_item_state")->SetText(base::Format("激活状态(成功：%d，失败：%d)", counts.succeeded, counts.failed));
}

#include "account/centre/PasswordPage.h"

#include "account/centre/CentreRules.h"
#include "account/form/Fields.h"
#include "service/DataManager.h"
#include "service/api/UserCentre.h"
#include "shell/MsgBoxes.h"

namespace {

constexpr int kChangeForm = 0;
constexpr int kSetForm = 1;

} // namespace

CPersonalCenter_TableModifyPwd::CPersonalCenter_TableModifyPwd(ui::CTabLayoutUI& tabs, CentreHost& host)
    : CentrePage(tabs, "User/PensonalCenter_ModifyPwd.xml", host),
      m_forms(Find<ui::CTabLayoutUI>("tab_main")),
      m_old(BindField(Root(), "oldpw_edit")),
      m_new(BindField(Root(), "newpw_edit")),
      m_confirm(BindField(Root(), "conpw_edit")),
      m_password(BindField(Root(), "edit_pwd")),
      m_passwordConfirm(BindField(Root(), "edit_compw")) {
    BindCancel("btn_cancel_modifyPwd");
    Find("btn_save_modifyPwd")->OnClick([this] { OnSaveClick(); });
}

void CPersonalCenter_TableModifyPwd::ClearInputs() {
    for (ui::CEditUI* edit : {m_old, m_new, m_confirm, m_password, m_passwordConfirm})
        ClearField(edit);
}

void CPersonalCenter_TableModifyPwd::ShowSetPasswordPage() {
    m_forms->SelectItem(kSetForm);
}

void CPersonalCenter_TableModifyPwd::OnSaveClick() {
    const bool changing = m_forms->GetCurSel() == kChangeForm;
    ui::CEditUI* const password = changing ? m_new : m_password;
    ui::CEditUI* const confirm = changing ? m_confirm : m_passwordConfirm;
    const PasswordForm form{.old = changing ? std::optional<std::string_view>(m_old->GetText()) : std::nullopt,
                            .password = password->GetText(),
                            .confirm = confirm->GetText()};
    if (const auto refusal = CheckPasswordForm(form)) {
        ui::CEditUI* const fields[] = {m_old, password, confirm};
        return RefuseField(fields[static_cast<int>(refusal->field)], refusal->tip);
    }
    m_host.Wait(true);
    if (changing) {
        api::RequestUpdatePassword(m_old->GetText(), password->GetText())
            .Send(m_requests, [this](const Reply<>& reply) { OnChanged(reply); });
    } else {
        api::RequestSupplementPassword(password->GetText()).Send(m_requests, [this](const Reply<>& reply) {
            OnSet(reply);
        });
    }
}

void CPersonalCenter_TableModifyPwd::OnChanged(const Reply<>& reply) {
    m_host.Wait(false);
    if (!reply.Ok())
        return ShowResult(reply);
    ClearInputs();
    // The login page must not offer the password that no longer opens the account.
    CDataManager& store = CDataManager::instance();
    store.Accounts().ForgetPassword(store.GetUserInfo());
    const base::LifetimeToken open = m_requests.Token();
    ShowResult(reply, "密码修改成功");
    if (!open.Alive())
        return;
    m_host.EndSession();
    m_host.CloseCentre(IDOK);
}

void CPersonalCenter_TableModifyPwd::OnSet(const Reply<>& reply) {
    m_host.Wait(false);
    const base::LifetimeToken open = m_requests.Token();
    ShowResult(reply, "设置密码成功！");
    if (reply.Ok() && open.Alive())
        m_host.CloseCentre(IDOK);
}

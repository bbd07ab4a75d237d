#include "account/centre/PersonalCenter.h"

#include "account/centre/MailPages.h"
#include "account/centre/PasswordPage.h"
#include "account/centre/PhonePage.h"
#include "account/centre/ProfilePage.h"
#include "base/MessagePayload.h"
#include "service/DataManager.h"
#include "service/api/User.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

CPensonalCenter::CPensonalCenter(HWND parent) : XBaseUI(parent, "User/PensonalCenter.xml", "CPensonalCenter") {}

CPensonalCenter::~CPensonalCenter() = default;

void CPensonalCenter::InitWnd() {
    m_tabs = Find<ui::CTabLayoutUI>("table_pensonal_center");
    CentreHost& host = *this;
    m_profile = std::make_unique<CPersonalCenter_TableInfo>(*m_tabs, host);
    m_password = std::make_unique<CPersonalCenter_TableModifyPwd>(*m_tabs, host);
    m_phone = std::make_unique<CPersonalCenter_TableBindPhone>(*m_tabs, host);
    m_bindMail = std::make_unique<CPersonalCenter_TableBindMail>(*m_tabs, host);
    m_unbindMail = std::make_unique<CPersonalCenter_TableUnbindMail>(*m_tabs, host);
    m_tabs->SelectItem(kProfile);

    Find("opt_info")->OnClick([this] { m_tabs->SelectItem(kProfile); });
    Find("opt_modify_pwd")->OnClick([this] { OnPasswordOption(); });
    Find("opt_bind_phone")->OnClick([this] {
        m_tabs->SelectItem(kPhone);
        m_phone->Refresh();
    });
    Find("opt_bind_mail")->OnClick([this] { ShowMailTab(); });
    m_bindMail->Root().Find("btn_unbind_email")->OnClick([this] { OnUnbindMail(); });

    ShowWaiting(true);
    api::RequestFindUser().Send(Token(), [this](const Reply<UserProfile>& reply) { OnUserRecord(reply); });
}

LRESULT CPensonalCenter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PC_CENTER_SHOW_MAIL_TAB) {
        ShowMailTab();
        return 0;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void CPensonalCenter::OnUserRecord(const ServiceResult& reply) {
    ShowWaiting(false);
    MarkTaskEndTime(reply.Ok(), reply.Ok() ? std::string() : reply.message);
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(), {.text = reply.message, .title = "系统提示", .width = 300, .height = 180});
        return;
    }
    m_profile->ShowUserName();
    m_profile->RequestHeadImage();
    if (CDataManager::instance().GetUserInfo().passwordNotExist) {
        Find("opt_modify_pwd")->SetText("设置密码");
        m_password->ShowSetPasswordPage();
    }
}

void CPensonalCenter::OnPasswordOption() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    if (!user.userMobilePhone.empty()) {
        m_tabs->SelectItem(kPassword);
        m_password->ClearInputs();
        return;
    }
    const base::LifetimeToken open = Token();
    ShowMsgBox(GetHWND(),
               {.text = user.passwordNotExist ? "您暂未绑定手机号，不支持设置密码" : "您暂未绑定手机号，不支持修改密码",
                .title = "系统提示",
                .width = 300,
                .height = 180});
    if (!open.Alive())
        return;
    Find<ui::COptionUI>("opt_bind_phone")->SetSelectedQuietly(true);
    m_tabs->SelectItem(kPhone);
    m_phone->Refresh();
}

void CPensonalCenter::OnUnbindMail() {
    const base::LifetimeToken open = Token();
    const std::optional<UnbindWay> way = ChooseUnbindWay(GetHWND());
    if (!way || !open.Alive())
        return;
    m_tabs->SelectItem(kUnbindMail);
    m_unbindMail->Setup(*way);
}

void CPensonalCenter::ShowMailTab() {
    Find<ui::COptionUI>("opt_bind_mail")->SetSelectedQuietly(true);
    m_tabs->SelectItem(kBindMail);
    m_bindMail->Refresh();
}

void CPensonalCenter::EndSession(std::function<void()> then) {
    const HWND parent = GetParentWnd();
    if (!IsWindow(parent))
        return;
    if (then)
        base::PostOwned(parent, WM_PC_END_SESSION_THEN, std::make_unique<std::function<void()>>(std::move(then)));
    else
        PostMessageW(parent, WM_PC_EXIT_PROGRAM, 0, 0);
}

void CPensonalCenter::UserDataChanged() {
    if (HWND parent = GetParentWnd(); IsWindow(parent))
        PostMessageW(parent, WM_PC_USER_CHANGED, 0, 0);
}

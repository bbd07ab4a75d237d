#include "account/binding/OldUserBindPhoneUI.h"

#include "service/DataManager.h"
#include "service/api/Account.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "telemetry/Report.h"

void OldUserBindPhoneUI::InitWnd() {
    m_compulsory = CDataManager::instance().GetUserInfo().forceBindPhone;
    m_fields.emplace(*GetManager().GetRoot(), BindPhoneFields::Purpose{.pictureType = picture_type::kBindLater,
                                                                       .smsScene = "REAL_NAME_BIND_MOBILE_PHONE",
                                                                       .waitsForSms = true});
    m_submit = Find("btn_save_phone");
    m_submit->OnClick([this] { BindPhone(); });
    Find("btn_close1")->OnClick([this] { OnCloseButton(); });
    ui::CControlUI* cancel = Find("btn_cancel_phone");
    cancel->SetVisible(!m_compulsory);
    cancel->OnClick([this] { Refuse(); });
}

LRESULT OldUserBindPhoneUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Alt+F4 is no way round a compulsory binding.
    if (message == WM_SYSCOMMAND && GET_SC_WPARAM(wParam) == SC_CLOSE) {
        OnCloseButton();
        return 0;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void OldUserBindPhoneUI::OnCloseButton() {
    if (!m_compulsory)
        return Close();
    if (ShowMsgBox(GetHWND(), {.text = "您确认要退出Tessarune吗", .title = "提示", .type = MsgBoxType::Confirm})) {
        Refuse();
        PostToMain(WM_PC_EXIT_PROGRAM);
    }
}

void OldUserBindPhoneUI::Refuse() {
    m_closeFlag = true;
    Close();
}

void OldUserBindPhoneUI::BindPhone() {
    if (!m_fields->CheckInput())
        return;
    ShowWaiting(true);
    m_submit->SetEnabled(false);
    api::RequestBindRealNamePhone(m_fields->Phone(), m_fields->SmsCode()).Send(Token(), [this](const Reply<>& reply) {
        OnBindReply(reply);
    });
}

void OldUserBindPhoneUI::OnBindReply(const Reply<>& reply) {
    ShowWaiting(false);
    m_submit->SetEnabled(true);
    if (reply.IsForPage())
        return;
    const base::LifetimeToken open = Token();
    ShowMsgBox(GetHWND(), reply.message);
    if (!reply.Ok() || !open.Alive())
        return;
    util::Report::instance().ReportStatInfo("cmpltinfoverifypage_confirmbtn_click",
                                            util::Report::MakeParam("from", "thirdOldUser"));
    Close();
}

bool RemindToBindPhone(HWND owner) {
    if (!IsWindow(owner) || !CDataManager::instance().GetUserInfo().remindBindPhone)
        return true;
    OldUserBindPhoneUI window(owner);
    window.DoModal();
    return !window.GetCloseFlag();
}

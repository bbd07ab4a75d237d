#include "commerce/codes/AuthorizationInputUI.h"

#include "base/Text.h"
#include "commerce/codes/CodeText.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

CAuthorizationInputUI::CAuthorizationInputUI(HWND owner)
    : XBaseUI(owner, "Main/AuthorizationInputUI.xml", "AuthorizationInputUI") {}

void CAuthorizationInputUI::InitWnd() {
    CPageManage::instance().AddModalBox(GetHWND());
    ui::CControlUI* edit = Find("edit_data");
    edit->On(ui::NotifyType::TextChanged, [this, edit] {
        const size_t lines = codes::SplitLines(edit->GetText()).size();
        Find("label_count")->SetText(base::Format("(总数：%zu)", lines));
    });
    Find("btn_ok")->OnClick([this] { Confirm(); });
    edit->SetFocus();
}

void CAuthorizationInputUI::OnFinalMessage(HWND window) {
    CPageManage::instance().RemoveModalBox(window);
    XBaseUI::OnFinalMessage(window);
}

void CAuthorizationInputUI::Confirm() {
    const codes::Entered entered = codes::TakeCodes(Find("edit_data")->GetText());
    if (entered.codes.empty())
        return void(ShowMsgBox(GetHWND(), "请输入激活码."));
    if (entered.joined)
        return void(ShowMsgBox(GetHWND(), "注：每行一个激活码"));
    const base::LifetimeToken open = Token();
    if (entered.duplicates > 0 &&
        !ShowMsgBox(GetHWND(),
                    {.text = base::Format("有%d条重复的数据，重复的数据不会添加到列表中，请确认!", entered.duplicates),
                     .type = MsgBoxType::Confirm}))
        return;
    if (!open.Alive())
        return;
    m_codes = entered.codes;
    Close(kConfirmed);
}

#include "usercenter/exchange/ExChangeMsgBoxUI.h"

#include "base/ClipBoard.h"
#include "shell/Tips.h"

ExChangeMsgBoxUI::ExChangeMsgBoxUI(HWND owner, bool successPage)
    : XBaseUI(owner, "Batch/ExChangeMsgBoxUI.xml", "ExChangeMsgBoxUI"), m_successPage(successPage) {}

void ExChangeMsgBoxUI::InitWnd() {
    auto* pages = Find<ui::CTabLayoutUI>("tab_main");
    pages->SelectItem(m_successPage && pages->GetCount() > 1 ? 1 : 0);
    ui::CContainerUI* page = static_cast<ui::CContainerUI*>(pages->GetItemAt(pages->GetCurSel()));
    page->Find("btn_ok")->OnClick([this] { Close(IDOK); });
    if (!m_successPage) {
        page->Find("lab_codes")->SetText(m_copyText);
        page->Find("btn_copy")->OnClick([this] { Copy(); });
    }
}

void ExChangeMsgBoxUI::Copy() {
    const bool copied = util::ClipBoard::SetClipBoardText(GetHWND(), m_copyText);
    // On the exchange window, which stays.
    const HWND owner = IsWindow(GetParentWnd()) ? GetParentWnd() : GetHWND();
    Close(IDOK);
    ShowTip(owner, copied ? "复制成功" : "复制失败");
}

#include "popups/SaveMacroMsgBoxUI.h"

#include "base/Text.h"
#include "popups/PlayBoxes.h"

namespace playkit {
namespace {

using Page = CSaveMacroMsgBoxUI::Page;
using Result = CSaveMacroMsgBoxUI::Result;

// Several pages have a button of the same name.
constexpr std::pair<const char*, Result> kEndingButtons[] = {{"btn_close", Result::Cancelled},
                                                             {"btn_cancer", Result::Cancelled},
                                                             {"btn_normal_cancer", Result::Cancelled},
                                                             {"btn_return", Result::Discard},
                                                             {"btn_normal_ok", Result::Confirmed}};

const char* NameField(Page page) {
    return page == Page::SchemeName ? "edit_name" : "edit_name_record";
}

} // namespace

CSaveMacroMsgBoxUI::CSaveMacroMsgBoxUI(HWND owner, Page page)
    : BaseWnd(owner, "PadViewer/xml/SaveMacroMsgBoxU.xml", "CSaveMacroMsgBoxUI"), m_page(page) {}

Result CSaveMacroMsgBoxUI::Run() {
    DoModal();
    return m_result;
}

void CSaveMacroMsgBoxUI::InitWnd() {
    for (const char* name : {"btn_save_return", "btn_save_clsoe"}) {
        Find(name)->OnClick([this] {
            m_result = Result::Save;
            ShowPage(Page::SchemeName);
        });
    }
    for (const char* name : {"btn_ok", "btn_record_name_ok"})
        Find(name)->OnClick([this] { ConfirmName(); });
    ShowPage(m_page);
}

void CSaveMacroMsgBoxUI::Notify(const ui::TNotifyUI& notification) {
    if (notification.type == ui::NotifyType::Return)
        return ConfirmName();
    for (const auto& [button, result] : kEndingButtons) {
        if (notification.Is(ui::NotifyType::Click, button))
            End(result);
    }
}

void CSaveMacroMsgBoxUI::ShowPage(Page page) {
    m_page = page;
    Find<ui::CTabLayoutUI>("tab_main")->SelectItem(static_cast<int>(page));
    if (page == Page::SchemeName || page == Page::RecordName)
        Find(NameField(page))->SetFocus();
}

void CSaveMacroMsgBoxUI::ConfirmName() {
    m_name = TrimSpace(Find(NameField(m_page))->GetText());
    if (!m_name.empty())
        End(m_result);
    else if (m_page == Page::SchemeName)
        ShowPlayMsgBox(GetHWND(), "请输入方案名称");
    else
        Find("lab_tip")->SetText("请输入录屏名称");
}

void CSaveMacroMsgBoxUI::End(Result result) {
    m_result = result;
    Close();
}

} // namespace playkit

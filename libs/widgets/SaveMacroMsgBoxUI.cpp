#include "widgets/SaveMacroMsgBoxUI.h"

#include "base/OutsideInput.h"
#include "base/Text.h"
#include "widgets/MsgBox.h"

namespace widgets {
namespace {

using Page = CSaveMacroMsgBoxUI::Page;
using Result = CSaveMacroMsgBoxUI::Result;

// Several pages have a button of the same name.
constexpr std::pair<const char*, Result> kEndingButtons[] = {{"btn_close", Result::Cancelled},
                                                             {"btn_cancer", Result::Cancelled},
                                                             {"btn_normal_cancer", Result::Cancelled},
                                                             {"btn_return", Result::Discard},
                                                             {"btn_normal_ok", Result::Confirmed}};

constexpr MsgBoxKind kComplaintBox{.className = "CMsgBox", .size = {300, 180}, .exStyle = WS_EX_TOOLWINDOW};
// The question page is lower than the others, and grows with its text up to this.
constexpr int kPromptHeight = 180;
constexpr int kPromptLimit = 400;

const char* NameField(Page page) {
    return page == Page::SchemeName ? "edit_name" : "edit_name_record";
}

// Every name becomes a file name as it stands, whoever asks for it.
std::string CheckFileName(Page page, const std::string& name) {
    const bool scheme = page == Page::SchemeName;
    if (name.empty())
        return scheme ? "请输入方案名称" : "请输入录屏名称";
    if (base::SafeFileName(name) != name)
        return scheme ? R"(方案名称不能含有 \ / : * ? " < > | 等字符)" : R"(录屏名称不能含有 \ / : * ? " < > | 等字符)";
    return {};
}

// Only a window of this process can read the name.
bool OwnerHasScheme(HWND owner, const std::string& name) {
    DWORD process = 0;
    if (!owner || !GetWindowThreadProcessId(owner, &process) || process != GetCurrentProcessId())
        return false;
    int answer = 0;
    SendMessageW(owner, CSaveMacroMsgBoxUI::kSchemeNameExists, reinterpret_cast<WPARAM>(&name),
                 reinterpret_cast<LPARAM>(&answer));
    return answer == 1;
}

} // namespace

CSaveMacroMsgBoxUI::CSaveMacroMsgBoxUI(HWND owner, Page page)
    : LayoutWindow(owner, "MsgBox/SaveMacroMsgBoxU.xml", "CSaveMacroMsgBoxUI", WS_POPUP | WS_CLIPCHILDREN,
                   WS_EX_TOOLWINDOW),
      m_page(page) {}

void CSaveMacroMsgBoxUI::SetNormalText(std::string title, std::string text, std::string okCaption) {
    m_title = std::move(title);
    m_text = std::move(text);
    m_okCaption = std::move(okCaption);
}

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
    Find("lab_content")->SetText(m_version);
    for (const Page page : {Page::SchemeName, Page::RecordName})
        Find(NameField(page))->SetText(m_defaultName);
    if (!m_title.empty())
        Find("lab_title")->SetText(m_title);
    Find("redit_content")->SetText(m_text);
    if (!m_okCaption.empty())
        Find<ui::CTabLayoutUI>("tab_main")
            ->GetItemAt(static_cast<int>(Page::Prompt))
            ->Find("btn_normal_ok")
            ->SetText(m_okCaption);
    ShowPage(m_page);
    if (m_page == Page::Prompt) {
        ResizeClient({GetAttributes().size.cx, kPromptHeight});
        GrowToFit(kPromptLimit);
    }
}

void CSaveMacroMsgBoxUI::Notify(const ui::TNotifyUI& notification) {
    if (notification.type == ui::NotifyType::Return)
        return ConfirmName();
    for (const auto& [button, result] : kEndingButtons) {
        if (notification.Is(ui::NotifyType::Click, button))
            End(result);
    }
}

LRESULT CSaveMacroMsgBoxUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsDismissal(message, wParam))
        return LayoutWindow::HandleMessage(message, wParam, lParam);
    End(Result::Cancelled);
    return 0;
}

void CSaveMacroMsgBoxUI::ShowPage(Page page) {
    m_page = page;
    Find<ui::CTabLayoutUI>("tab_main")->SelectItem(static_cast<int>(page));
    if (page == Page::SchemeName || page == Page::RecordName)
        Find(NameField(page))->SetFocus();
}

void CSaveMacroMsgBoxUI::ConfirmName() {
    if (m_page == Page::RecordName)
        Find("lab_tip")->SetText("");
    const std::string name = TrimSpace(Find(NameField(m_page))->GetText());
    std::string complaint = CheckFileName(m_page, name);
    if (complaint.empty() && m_check)
        complaint = m_check(name);
    const base::LifetimeToken box = Token();
    if (complaint.empty() && m_page == Page::SchemeName && OwnerHasScheme(GetParentWnd(), name))
        complaint = "该方案名称已存在";
    if (!box.Alive())
        return;
    if (complaint.empty()) {
        m_name = name;
        return End(m_result);
    }
    if (m_page == Page::SchemeName) {
        CMsgBox(GetHWND(), kComplaintBox, {.text = complaint}).Ask();
        if (!box.Alive())
            return;
    } else {
        Find("lab_tip")->SetText(complaint);
    }
}

void CSaveMacroMsgBoxUI::End(Result result) {
    m_result = result;
    Close();
}

} // namespace widgets

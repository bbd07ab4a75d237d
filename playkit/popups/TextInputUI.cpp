#include "popups/TextInputUI.h"

#include "base/Log.h"
#include "input/InputSink.h"
#include "popups/MaskedText.h"
#include "popups/PlayBoxes.h"

namespace playkit {
namespace {

constexpr std::pair<const char*, int> kKeyButtons[] = {
    {"btn_delete", 127}, {"btn_enter", 173}, {"btn_arr_left", 174}, {"btn_arr_right", 175}};

// `edit` is the system's control that types for a field.
int CountAfterCaret(HWND edit) {
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    return GetWindowTextLengthW(edit) - static_cast<int>(caret);
}

// Pure black, which nothing of the layout paints, is where the window lets what lies behind it show and be clicked.
void KeyOutBlack(HWND window) {
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    if (!SetLayeredWindowAttributes(window, RGB(0, 0, 0), 255, LWA_COLORKEY | LWA_ALPHA))
        TS_LOG_ERROR("SetLayeredWindowAttributes 失败了!");
}

} // namespace

CTextInputUI::CTextInputUI(PlayWindow& window)
    : BaseWnd(window.Handle(), "PadViewer/xml/textinput.xml", "CTextInputUI"), m_window(window) {}

void CTextInputUI::InitWnd() {
    KeyOutBlack(GetHWND());
    m_field = Find<ui::CEditUI>("edit_text_input");
    m_hide = Find<ui::COptionUI>("opt_hide");
    Find("lab_title")->SetText("辅助输入(" + m_window.State().pad.padName + ")");

    m_field->On(ui::NotifyType::TextChanged, [this] { OnEdited(); });
    m_hide->On(ui::NotifyType::SelectChanged, [this] { Hold(m_text); });
    Find("btn_ok")->OnClick([this] { Send(); });
    Find("btn_close1")->OnClick([this] { OnDismiss(); });
    for (const auto& [name, code] : kKeyButtons)
        Find(name)->OnClick([this, code = code] { m_window.Input().SendKey({KeyAction::Tap, code}); });
}

void CTextInputUI::ResetAndShow() {
    if (!CreateWnd())
        return;
    ShowWindow();
    Hold({});
}

void CTextInputUI::OnDismiss() {
    BringWindowToTop(GetParentWnd());
    ShowWindow(false);
}

void CTextInputUI::OnEdited() {
    if (!m_hide->IsSelected()) {
        m_text = m_field->GetText();
        return;
    }
    const int afterCaret = CountAfterCaret(GetFocus());
    Hold(EditMasked(m_text, m_field->GetText(), afterCaret));
    const int caret = static_cast<int>(m_field->GetText().size()) - afterCaret;
    m_field->SetSel(caret, caret);
}

void CTextInputUI::Send() {
    if (m_text.empty())
        return ShowPlayMsgBox(GetHWND(), "请先输入内容");
    m_window.Input().SendClipboard(m_text, /*noMirror=*/true);
    Hold({});
}

void CTextInputUI::Hold(std::string text) {
    m_text = std::move(text);
    m_field->SetText(m_hide->IsSelected() ? MaskOf(m_text) : m_text);
    m_field->SetFocus();
    m_field->MoveCaretToEnd();
}

} // namespace playkit

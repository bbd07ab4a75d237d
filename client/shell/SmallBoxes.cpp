#include "shell/SmallBoxes.h"

#include "shell/PageManage.h"

namespace {

constexpr SIZE kSuccessSize{132, 48};
constexpr int kSuccessTop = 60;
constexpr std::chrono::seconds kSuccessTime{2};

// A customer-service message of this many bytes scrolls.
constexpr size_t kLongKefuMessage = 220;

} // namespace

CJustShowMsgBox::CJustShowMsgBox(HWND owner, std::string text)
    : XBaseUI(owner, "PadViewer/xml/JustShowMsgBoxUI.xml", "CJustShowMsgBox"), m_text(std::move(text)) {}

void CJustShowMsgBox::InitWnd() {
    Find("lab_content")->SetText(m_text);
    SetAnswers({{"btn_close1", 0}});
    GrowToFit();
}

SelectMsgBoxWnd::SelectMsgBoxWnd(HWND owner, std::string text, bool optionChecked)
    : XBaseUI(owner, "MsgBox/SelectedMsgBoxWnd.xml", "提示"),
      m_text(std::move(text)),
      m_checkedAtFirst(optionChecked) {}

bool SelectMsgBoxWnd::IsOptionChecked() const {
    const ui::CControlUI* option = TryFind("opt_sel");
    return option && option->IsSelected();
}

void SelectMsgBoxWnd::InitWnd() {
    Find("lab_conent")->SetText(m_text);
    Find("opt_sel")->SetSelected(m_checkedAtFirst);
    SetAnswers({{"btn_ok", kConfirmed}, {"btn_cancer", 0}});
    GrowToFit();
}

UpdateNameBox::UpdateNameBox(HWND owner, Kind kind, std::string text)
    : WindowBaseUI(owner, "MsgBox/PadRenameBox.xml", "PadRenamePopUI"), m_kind(kind), m_text(std::move(text)) {}

void UpdateNameBox::InitWnd() {
    if (m_kind != Kind::Success) {
        Find<ui::CTabLayoutUI>("tab_layout")->SelectItem(1);
        Find("tip_ctrl")->SetBkImage(m_kind == Kind::Warning ? "MsgBox/warn_icon_24.png" : "MsgBox/error_btn_24.png");
        Find("fail_edit")->SetText(m_text);
        SetAnswers({{"know_btn", 0}, {"close_btn", 0}});
        GrowToFit();
        return;
    }

    ui::CControlUI* label = Find("succes_label");
    if (!m_text.empty())
        label->SetText(m_text);
    const ui::Claim content = label->GetParent()->WidthClaim(true);
    const int contentWidth = DivScale(std::max(content.min, content.length));
    ResizeClient({std::max<int>(kSuccessSize.cx, contentWidth), kSuccessSize.cy});
    CMessageWindow::instance().PostDelayTask(Token(), kSuccessTime, this, [this] { Close(0); });
}

void UpdateNameBox::PlaceWnd() {
    CenterWindow();
    RECT owner{};
    if (m_kind == Kind::Success && !IsIconic(GetParentWnd()) && ::GetWindowRect(GetParentWnd(), &owner)) {
        SetWindowPos(GetHWND(), nullptr, GetWindowRect().left, owner.top + Scale(kSuccessTop), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CActivationCodeManualWnd::CActivationCodeManualWnd(HWND owner)
    : WindowBaseUI(owner, "NewBuyUI/ActivationCodeManualWnd.xml", "CActivationCodeManualWnd") {}

void CActivationCodeManualWnd::InitWnd() {
    SetAnswers({{"btn_ok", 1}, {"close_button", 1}});
    PostToMain(WM_PC_POPUP_STATE, 1);
}

void CActivationCodeManualWnd::OnFinalMessage(HWND) {
    PostToMain(WM_PC_POPUP_STATE, 0);
}

CKeFuMessageBoxUI::CKeFuMessageBoxUI(HWND owner)
    : LayoutWindow(owner, "LoginUI/KeFuMessageBoxUI.xml", "MessageBoxUI") {}

void CKeFuMessageBoxUI::SetContent(std::string message, std::string title) {
    m_message = std::move(message);
    m_title = std::move(title);
}

void CKeFuMessageBoxUI::InitWnd() {
    if (!m_title.empty())
        Find("label_title")->SetText(m_title);

    const bool scrolls = m_message.size() >= kLongKefuMessage;
    Find("label_content")->SetVisible(!scrolls);
    Find("edit_content")->SetVisible(scrolls);
    Find(scrolls ? "edit_content" : "label_content")->SetText(m_message);
    if (!scrolls)
        GrowToFit();

    if (m_singleButton) {
        Find("btn_ok")->SetText("确定");
        Find("btn_cancel")->SetVisible(false);
    }
    SetAnswers({{"btn_ok", kAccepted}, {"btn_cancel", kCancelled}, {"btn_close", kClosed}});
}

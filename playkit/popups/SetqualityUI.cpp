#include "popups/SetqualityUI.h"

namespace playkit {
namespace {

constexpr int kGap = 4;

} // namespace

std::size_t QualityOptionOf(int level) {
    const auto option = std::ranges::find(kQualityOptions, level, &QualityOption::level);
    return std::min<std::size_t>(option - kQualityOptions.begin(), kQualityOptions.size() - 1);
}

CSetqualityUI::CSetqualityUI(HWND owner) : BaseWnd(owner, "PadViewer/xml/SetqualityWnd.xml", "CSetqualityUI") {}

void CSetqualityUI::InitWnd() {
    for (const QualityOption& option : kQualityOptions) {
        ui::CControlUI* control = Find(option.control);
        control->SetText(option.label);
        control->OnClick([this, level = option.level] {
            Hide();
            onChosen(level);
        });
    }
}

void CSetqualityUI::Show(const RECT& button, int level) {
    if (!GetHWND())
        return;
    m_button = button;
    m_hiddenByPress = false;
    Find<ui::COptionUI>(kQualityOptions[QualityOptionOf(level)].control)->SetSelectedQuietly(true);
    const SIZE size = Scale(GetAttributes().size);
    MoveBeside(ui::CenteredIn(button, {size.cx, ui::Height(button)}), size, Scale(kGap));
    ShowWindow();
}

void CSetqualityUI::Hide() {
    if (!IsVisible())
        return;
    if (GetActiveWindow() == GetHWND())
        SetActiveWindow(GetParentWnd());
    ShowWindow(false);
    onHidden();
    m_hiddenByPress = false;
}

bool CSetqualityUI::IsPointerOnButton() const {
    POINT pointer{};
    return GetCursorPos(&pointer) && ui::Contains(m_button, pointer);
}

LRESULT CSetqualityUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Hidden on a press on its button as well, which may end beside the button with no click to close the list; the
    // button's click then leaves it closed.
    const bool deactivated = message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE;
    if (deactivated && IsVisible()) {
        const HWND activated = reinterpret_cast<HWND>(lParam);
        m_hiddenByPress = activated && activated == GetAncestor(GetParentWnd(), GA_ROOT) && IsPointerOnButton();
        ShowWindow(false);
        onHidden();
    }
    return BaseWnd::HandleMessage(message, wParam, lParam);
}

} // namespace playkit

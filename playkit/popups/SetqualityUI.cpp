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
}

bool CSetqualityUI::IsPointerOnButton() const {
    POINT pointer{};
    return GetCursorPos(&pointer) && ui::Contains(m_button, pointer);
}

LRESULT CSetqualityUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A press on the button is left to its click, which would otherwise open the list again.
    const bool deactivated = message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE;
    if (deactivated && IsVisible() && !IsPointerOnButton()) {
        ShowWindow(false);
        onHidden();
    }
    return BaseWnd::HandleMessage(message, wParam, lParam);
}

} // namespace playkit

#include "widgets/LayoutWindow.h"

namespace widgets {

LayoutWindow::LayoutWindow(HWND owner, std::string layout, std::string className, DWORD style, DWORD exStyle)
    : m_owner(owner),
      m_layout(std::move(layout)),
      m_className(std::move(className)),
      m_style(style & ~WS_VISIBLE),
      m_exStyle(exStyle) {}

bool LayoutWindow::CreateWnd() {
    if (GetHWND())
        return true;
    if (!Create(m_owner, m_title, m_style, m_exStyle))
        return false;
    PlaceWnd();
    return true;
}

UINT LayoutWindow::DoModal() {
    return CreateWnd() ? ShowModal() : ui::kDismissed;
}

bool LayoutWindow::ShowWnd(bool show, bool takeFocus) {
    if (show && !CreateWnd())
        return false;
    ShowWindow(show, takeFocus);
    return true;
}

void LayoutWindow::SetAnswers(std::initializer_list<Answer> answers) {
    for (const Answer& answer : answers) {
        ui::CControlUI* button = Find(answer.button);
        button->OnClick([this, code = answer.code] { Close(code); });
        if (&answer == answers.begin())
            button->SetFocus();
        m_escapeCode = answer.code;
    }
}

bool LayoutWindow::GrowToFit(int limit) {
    const RECT before = GetWindowRect();
    const int needed = FitHeightToContent();
    // Beyond the work area the window was cut short, and its lower buttons would lie out of sight.
    const bool fits = needed <= Scale(limit) && needed <= ui::Height(GetWindowRect());
    if (!fits || needed < ui::Height(before)) {
        SetWindowPos(GetHWND(), nullptr, 0, 0, ui::Width(before), ui::Height(before),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return fits;
}

LRESULT LayoutWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE && m_escapeCode) {
        Close(*m_escapeCode);
        return 0;
    }
    return WindowImplBase::HandleMessage(message, wParam, lParam);
}

} // namespace widgets

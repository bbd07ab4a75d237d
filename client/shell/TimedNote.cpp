#include "shell/TimedNote.h"

TimedNote::TimedNote(HWND owner, const Look& look, std::string text, std::chrono::milliseconds shown)
    : WindowBaseUI(owner, look.layout, look.className), m_top(look.top), m_text(std::move(text)), m_shown(shown) {}

void TimedNote::InitWnd() {
    if (!m_text.empty())
        Find("label")->SetText(m_text);
    if (ui::CControlUI* close = TryFind("close_btn"))
        close->OnClick([this] { Close(0); });
    ::SetTimer(GetHWND(), kCloseTimer, static_cast<UINT>(m_shown.count()), nullptr);
}

void TimedNote::PlaceWnd() {
    RECT owner{};
    RECT own{};
    if (!GetParentWnd() || !::GetWindowRect(GetParentWnd(), &owner) || !::GetWindowRect(GetHWND(), &own))
        return CenterWindow();
    const int width = own.right - own.left;
    // Above its owner, also when that is a pop-up of its own.
    SetWindowPos(GetHWND(), HWND_TOP, owner.left + (owner.right - owner.left - width) / 2, owner.top + Scale(m_top), 0,
                 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT TimedNote::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kCloseTimer) {
        ::KillTimer(GetHWND(), kCloseTimer);
        Close(0);
        return 0;
    }
    return WindowBaseUI::HandleMessage(message, wParam, lParam);
}

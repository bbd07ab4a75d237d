#include "tray/HiddenWindows.h"

#include <algorithm>
#include <utility>

void HiddenWindows::HideAll(HWND except) {
    m_except = except;
    EnumWindows(&HiddenWindows::Collect, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK HiddenWindows::Collect(HWND window, LPARAM self) {
    auto& hidden = *reinterpret_cast<HiddenWindows*>(self);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The window kit's classes belong to its library, so the process tells the client's windows apart.
    if (window == hidden.m_except || process != GetCurrentProcessId() || !IsWindowVisible(window))
        return TRUE;
    if (std::ranges::find(hidden.m_windows, window) == hidden.m_windows.end())
        hidden.m_windows.push_back(window);
    ShowWindow(window, SW_HIDE);
    return TRUE;
}

void HiddenWindows::ShowAll() {
    for (const HWND window : std::exchange(m_windows, {})) {
        if (IsWindow(window))
            ShowWindow(window, SW_SHOWNA);
    }
}

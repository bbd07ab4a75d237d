// The client's own windows that the boss key has hidden, so that they come back as they were. UI thread.
#pragma once

#include <windows.h>

#include <deque>

class HiddenWindows {
public:
    // Every visible top-level window of this process but `except`.
    void HideAll(HWND except);
    // Shows those that still exist, and forgets them.
    void ShowAll();
    bool IsEmpty() const { return m_windows.empty(); }

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM self);

    std::deque<HWND> m_windows;
    HWND m_except = nullptr;
};

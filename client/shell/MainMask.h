// Darkens the main window while one of its pop-ups stands over it, for as long as the object lives. UI thread.
#pragma once

#include "shell/WindowMessages.h"

#include <windows.h>

class MainMask {
public:
    explicit MainMask(HWND main) : m_main(main) { SendMessageW(m_main, WM_PC_POPUP_STATE, 1, 0); }
    ~MainMask() {
        if (IsWindow(m_main))
            SendMessageW(m_main, WM_PC_POPUP_STATE, 0, 0);
    }
    MainMask(const MainMask&) = delete;
    MainMask& operator=(const MainMask&) = delete;

private:
    const HWND m_main;
};

// The program's icon in the notification area, which stands for the main window while that is hidden. UI thread.
#pragma once

#include <windows.h>

#include <shellapi.h>

class TrayIcon {
public:
    // The icon's messages go to `owner` as `callbackMessage`, with the mouse message in lParam.
    TrayIcon(HWND owner, UINT callbackMessage);
    ~TrayIcon() { Remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // False when the shell refused it, as one that has not started yet does. It is still wanted then.
    bool Add();
    void Remove();
    // A shell that has started, or started again, holds no icon: this one comes if it is wanted.
    void AddAgain();
    bool IsShown() const { return m_shown; }

private:
    NOTIFYICONDATAW m_data{};
    bool m_wanted = false;
    bool m_shown = false;
};

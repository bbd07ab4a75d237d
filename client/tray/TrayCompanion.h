// The main window's life beside the task bar: the icon in the notification area with its menu, the boss key that
// hides and restores every window of the client, and the watch on the clipboard. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "tray/ClipboardWatch.h"
#include "tray/HiddenWindows.h"
#include "tray/TrayIcon.h"

// What the tray needs of the play windows, which live in other processes.
struct PlayWindowsForTray {
    std::function<void(bool show)> showAll;
    std::function<int()> count;
    // After the saved clipboard list has changed.
    std::function<void()> refreshPasteBoards;
};

// What the tray needs of the main window beyond its handle.
struct MainWindowForTray {
    // As the close button, but never to the tray.
    std::function<void()> quit;
};

class MainTray final {
public:
    MainTray(HWND mainWindow, PlayWindowsForTray play, MainWindowForTray host);

    void StartAccount() { m_clipboard.Start(); }
    void LeaveAccount();
    // It takes WM_PC_TRAY_ICON, the hot keys and the clipboard from every message of the main window.
    void OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // False when there is no icon afterwards.
    bool ShowTrayIcon(bool show);

private:
    void RestoreFromTray();
    void ShowTrayMenu();
    void OnBossKey();
    // With `restore`, a minimised main window is restored too.
    void ShowEverything(bool restore);

    const HWND m_main;
    const PlayWindowsForTray m_play;
    const MainWindowForTray m_host;
    TrayIcon m_icon;
    HiddenWindows m_hidden;
    ClipboardWatch m_clipboard;
    base::Lifetime m_lifetime;
};

#include "tray/TrayCompanion.h"

#include "tray/TrayMenuUI.h"

#include "base/HotKeyManger.h"
#include "base/UserSettings.h"
#include "shell/MsgBoxes.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

namespace {

// The user wants the icon there at all times.
bool KeepsIcon() {
    return prefs::Get(prefs::kNotifyIcon);
}

// Sent to every top-level window when the shell has started again, as after it crashed.
UINT ShellRestartedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

} // namespace

MainTray::MainTray(HWND mainWindow, PlayWindowsForTray play, MainWindowForTray host)
    : m_main(mainWindow),
      m_play(std::move(play)),
      m_host(std::move(host)),
      m_icon(mainWindow, WM_PC_TRAY_ICON),
      m_clipboard(mainWindow, m_play.refreshPasteBoards) {}

void MainTray::LeaveAccount() {
    m_clipboard.Stop();
    m_icon.Remove();
}

bool MainTray::ShowTrayIcon(bool show) {
    if (show)
        return m_icon.Add();
    m_icon.Remove();
    return false;
}

void MainTray::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PC_TRAY_ICON && lParam == WM_LBUTTONUP)
        RestoreFromTray();
    else if (message == WM_PC_TRAY_ICON && lParam == WM_RBUTTONUP)
        ShowTrayMenu();
    else if (message == WM_HOTKEY && util::HotKeyManger::instance().FindKind(wParam) == util::HotKeyKind::Boss)
        OnBossKey();
    else if (message == WM_CLIPBOARDUPDATE)
        m_clipboard.OnClipboardChanged();
    else if (message != 0 && message == ShellRestartedMessage())
        m_icon.AddAgain();
}

void MainTray::RestoreFromTray() {
    if (!KeepsIcon())
        m_icon.Remove();
    ShowEverything(true);
}

void MainTray::ShowEverything(bool restore) {
    SetForegroundWindow(m_main);
    // The boss key brings the window back as it was, minimised or not.
    ShowWindow(m_main, restore && IsIconic(m_main) ? SW_RESTORE : SW_SHOW);
    SetWindowPos(m_main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_play.showAll(true);
    m_hidden.ShowAll();
}

void MainTray::ShowTrayMenu() {
    POINT cursor{};
    GetCursorPos(&cursor);
    SetForegroundWindow(m_main);
    const base::LifetimeToken alive = m_lifetime.Token();
    const TrayMenuUI::Choice chosen = TrayMenuUI(m_main, cursor).Choose();
    if (!alive.Alive())
        return;
    if (chosen == TrayMenuUI::kOpenMainPanel) {
        ShowEverything(true);
    } else if (chosen == TrayMenuUI::kExitProgram) {
        if (m_play.count() > 0)
            ShowMsgBox(m_main, MsgBoxParam{.text = "需要关闭同步或者播放窗口才能退出!", .width = 300, .height = 180});
        else
            m_host.quit();
    }
}

void MainTray::OnBossKey() {
    if (IsWindowVisible(m_main)) {
        m_icon.Add();
        m_play.showAll(false);
        m_hidden.HideAll(m_main);
        ShowWindow(m_main, SW_HIDE);
    } else {
        if (!KeepsIcon())
            m_icon.Remove();
        ShowEverything(false);
    }
    util::Report::instance().ReportStatInfo(
        "bosshotkey_click_report",
        util::Report::MakeParam("hotkey", util::HotKeyManger::instance().GetKeyText(util::HotKeyKind::Boss)));
}

// The icon in the notification area, the boss key and the clipboard watch, over the play windows.

#include "main/MainBridge.h"
#include "main/MainFeatures.h"
#include "play/PlayWndMgr.h"
#include "tray/TrayCompanion.h"
#include "wiring/Feature.h"

namespace {

class MainWindowTray final : public TrayCompanion {
public:
    explicit MainWindowTray(HWND mainWindow)
        : m_tray(mainWindow,
                 PlayWindowsForTray{
                     .showAll = [](bool show) { PlayWndMgr::instance().ShowAllWnd(show); },
                     .count = [] { return PlayWndMgr::instance().GetPlayWndCount(); },
                     .refreshPasteBoards = [] { PlayWndMgr::instance().UpdateAllPadInfo(); },
                 },
                 MainWindowForTray{.quit = [] { MainBridge::instance().Quit(); }}) {}

    void StartAccount() override { m_tray.StartAccount(); }
    void LeaveAccount() override { m_tray.LeaveAccount(); }
    void OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override { m_tray.OnMessage(message, wParam, lParam); }
    bool ShowTrayIcon(bool show) override { return m_tray.ShowTrayIcon(show); }

private:
    MainTray m_tray;
};

const app::Feature kTray({.wire = [] {
    MainFeatures::instance().tray = [](HWND mainWindow) { return std::make_unique<MainWindowTray>(mainWindow); };
}});

} // namespace

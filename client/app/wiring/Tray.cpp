// The icon in the notification area, the boss key and the clipboard watch, over the play windows.

#include "main/MainFeatures.h"
#include "play/PlayWndMgr.h"
#include "tray/TrayCompanion.h"
#include "wiring/Feature.h"

const app::Feature kTray({.wire = [] {
    MainFeatures::instance().tray = [](HWND mainWindow) {
        return std::make_unique<MainTray>(mainWindow,
                                          PlayWindowsForTray{
                                              .showAll = [](bool show) { PlayWndMgr::instance().ShowAllWnd(show); },
                                              .count = [] { return PlayWndMgr::instance().GetPlayWndCount(); },
                                              .refreshPasteBoards = [] { PlayWndMgr::instance().UpdateAllPadInfo(); },
                                          });
    };
}});

// All that the main window is made of, and the three tables that route its clicks, messages and replies there.
// UI thread.
#pragma once

#include "main/MainSession.h"
#include "main/PadActions.h"
#include "main/PopupChain.h"

struct MainComponents {
    explicit MainComponents(CPageBaseUI& window) : parts(window) {}

    MainParts parts;
    WindowSettings settings{parts};
    MainChrome chrome{parts};
    PageNavigator navigator{parts};
    AccountJobs jobs{parts, chrome};
    MainSession session{parts, settings, chrome, navigator, jobs};
    PopupChain popups{parts, chrome, jobs};
    PadActions pads{parts, navigator};
};

// MainButtons.cpp. Before the pages join the window, since their controls may have the same names.
void BindMainButtons(MainComponents& main);
void OpenSettingsWindow(MainComponents& main);

// MainMessages.cpp. True when the pages are not to hear of the message.
bool RouteMainMessage(MainComponents& main, UINT message, WPARAM wParam, LPARAM lParam);

// MainReplies.cpp
void RouteMainReply(MainComponents& main, const OPERATION_DATA& record);

// What the service layer needs of the windows above it. The program sets it once, at start-up; any call may be empty.
#pragma once

#include <windows.h>

#include <functional>

struct ServiceHost {
    // The window that hears of an expired session, maintenance and a forced update. Called on pool threads.
    std::function<HWND()> currentPage;
    // The password was changed elsewhere (kSessionRevoked). Called on the thread that sent the request.
    std::function<void()> onSessionRevoked;
    // A user has logged in. Called by CDataManager::UpdateSwitchUser.
    std::function<void()> onLogin;
    // A blocked device is usable again, and its new record is in the store. Called on the refresh thread.
    std::function<void(int userPadId)> onPadRefreshed;
};

void SetServiceHost(ServiceHost host);
ServiceHost GetServiceHost();

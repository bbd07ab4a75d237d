// What the service layer tells the windows.

#include "service/ServiceHost.h"
#include "shell/PageManage.h"
#include "shell/ResetPasswordHelper.h"
#include "shell/WindowMessages.h"
#include "wiring/Feature.h"

const app::Feature kService({.wire = [] {
    SetServiceHost({
        .currentPage = [] { return CPageManage::instance().GetCurPageHwnd(); },
        .onSessionRevoked = [] { PostToMain(WM_PC_EXIT_PROGRAM, 1); },
        .onLogin = [] { ResetPasswordHelper::instance().UpdateCurrentUser(); },
        .onPadRefreshed = [](int userPadId) { PostToMain(WM_PC_PAD_INFO_REFRESHED, userPadId); },
    });
}});

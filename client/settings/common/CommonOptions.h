// The common page's choices as the user's settings hold them: those of the main panel, which are stored at once,
// and the cloud phones' permissions, which only the page's save button stores. Any thread.
#pragma once

#include "base/UserSettings.h"

namespace settings {

struct CommonOptions {
    bool topMost = false;
    bool notifyIcon = false;
    bool saveWndPos = false;
    bool closeToTray = false;
    bool expiredRemind = true;
    bool hotKeyRemind = true;

    bool operator==(const CommonOptions&) const = default;
};

// A user without settings yet is offered hiding to the notification area.
CommonOptions LoadCommonOptions();
bool SaveCommonOptions(const CommonOptions& options);

struct Permissions {
    bool camera = false;
    bool microphone = false;

    bool operator==(const Permissions&) const = default;
};

Permissions LoadPermissions();
// A camera that is switched off also has the camera window offer the list of cameras the next time.
bool SavePermissions(const Permissions& permissions);

} // namespace settings

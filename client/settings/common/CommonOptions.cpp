#include "settings/common/CommonOptions.h"

#include <algorithm>
#include <functional>

namespace settings {

CommonOptions LoadCommonOptions() {
    return {.topMost = prefs::Get(prefs::kTopMost),
            .notifyIcon = prefs::Get(prefs::kNotifyIcon),
            .saveWndPos = prefs::Get(prefs::kSaveWndPos),
            .closeToTray = prefs::Get(prefs::kExitProgram) == prefs::CloseAction::HideToTray,
            .expiredRemind = prefs::Get(prefs::kExpiredRemind),
            .hotKeyRemind = prefs::Get(prefs::kHotKeyRemind)};
}

bool SaveCommonOptions(const CommonOptions& options) {
    using enum prefs::CloseAction;
    const bool written[] = {
        prefs::Set(prefs::kTopMost, options.topMost),
        prefs::Set(prefs::kNotifyIcon, options.notifyIcon),
        prefs::Set(prefs::kSaveWndPos, options.saveWndPos),
        prefs::Set(prefs::kExitProgram, options.closeToTray ? HideToTray : Exit),
        prefs::Set(prefs::kExpiredRemind, options.expiredRemind),
        prefs::Set(prefs::kHotKeyRemind, options.hotKeyRemind),
    };
    return std::ranges::all_of(written, std::identity{});
}

Permissions LoadPermissions() {
    return {.camera = prefs::Get(prefs::kCameraOpen), .microphone = prefs::Get(prefs::kMicrophoneOpen)};
}

bool SavePermissions(const Permissions& permissions) {
    if (prefs::Get(prefs::kCameraOpen) && !permissions.camera && !prefs::Set(prefs::kCameraAskAgain, true))
        return false;
    return prefs::Set(prefs::kCameraOpen, permissions.camera) &&
           prefs::Set(prefs::kMicrophoneOpen, permissions.microphone);
}

} // namespace settings

// The one-click new device behind the device menu.

#include "devices/DeviceFeatures.h"
#include "newdevice/NewDevicesUI.h"
#include "service/DataManager.h"
#include "wiring/Feature.h"

namespace {

NewDevicePad PadOf(const PadInfo& pad) {
    return {.isFree = pad.isFree != 0,
            .grade = GetPadGradeLevel(pad.padGrade, pad.padType),
            .name = pad.padName,
            .padId = std::to_string(pad.padId),
            .deviceCode = pad.padCode,
            .expand = pad.expand,
            .userPadId = pad.userPadId};
}

// Each user's limits hold for the whole process, however often the window opens.
ChangeLimiter& LimiterOfCurrentUser() {
    static std::map<int64_t, std::unique_ptr<ChangeLimiter>> limiters;
    std::unique_ptr<ChangeLimiter>& limiter = limiters[CDataManager::instance().GetUserInfo().userId];
    if (!limiter)
        limiter = ChangeLimiter::ForCurrentUser();
    return *limiter;
}

void ShowNewDevice(HWND owner, const PadInfo& pad) {
    NewDevicesUI window(owner, LimiterOfCurrentUser());
    window.MarkStartTime();
    window.SetUserPadIds({PadOf(pad)}, false);
    window.DoModal();
}

} // namespace

const app::Feature kNewDevices({.wire = [] { DeviceFeatures::instance().showNewDevice = ShowNewDevice; }});

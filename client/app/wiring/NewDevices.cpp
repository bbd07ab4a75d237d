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

// Each user's limits, and the answers that come after their window, hold for the whole process, however often the
// window opens.
struct NewDeviceUser {
    std::unique_ptr<ChangeLimiter> limiter = ChangeLimiter::ForCurrentUser();
    LateChanges late;
};

NewDeviceUser& CurrentUser() {
    static std::map<int64_t, std::unique_ptr<NewDeviceUser>> users;
    std::unique_ptr<NewDeviceUser>& user = users[CDataManager::instance().GetUserInfo().userId];
    if (!user)
        user = std::make_unique<NewDeviceUser>();
    return *user;
}

void ShowNewDevice(HWND owner, const PadInfo& pad) {
    NewDeviceUser& user = CurrentUser();
    NewDevicesUI window(owner, *user.limiter, user.late);
    window.MarkStartTime();
    window.SetUserPadIds({PadOf(pad)}, false);
    window.DoModal();
}

} // namespace

const app::Feature kNewDevices({.wire = [] { DeviceFeatures::instance().showNewDevice = ShowNewDevice; }});

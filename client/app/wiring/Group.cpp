// Group control, between the device centre's button and the play manager.

#include "devices/DeviceFeatures.h"
#include "group/GroupSwitch.h"
#include "wiring/Feature.h"

namespace {

GroupSwitch& Switch() {
    return static_cast<GroupSwitch&>(*PlayPeers::instance().group);
}

void Wire() {
    PlayPeers::instance().group = std::make_unique<GroupSwitch>();
    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.toggleGroupControl = [](HWND) { Switch().Toggle(); };
    devices.isGroupMode = [] { return Switch().IsOn(); };
    devices.linkOf = [](int padId) { return Switch().LinkOf(padId); };
}

const app::Feature kGroup({.wire = Wire, .stop = [] { Switch().Stop(); }});

} // namespace

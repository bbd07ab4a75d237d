// The paste board and screenshots, for the play windows.

#include "play/PlayPeers.h"
#include "tools/DeviceTools.h"
#include "wiring/Feature.h"

namespace {

DeviceTools& Tools() {
    return static_cast<DeviceTools&>(*PlayPeers::instance().tools);
}

// Saved screenshots stay on the PC until the upload to a device exists.
const app::Feature kTools({.wire = [] { PlayPeers::instance().tools = std::make_unique<DeviceTools>(); },
                           .stop = [] { Tools().Stop(); }});

} // namespace

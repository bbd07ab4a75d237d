// The pictures on the device centre's tiles.

#include "devices/DeviceFeatures.h"
#include "players/ScreenShotAdapter.h"
#include "wiring/Feature.h"

const app::Feature kThumbnails({.wire = [] {
    DeviceFeatures::instance().makePictureSource = [] { return std::make_unique<ScreenShotAdapter>(); };
}});

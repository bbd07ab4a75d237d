// The device centre as the main window's first page.

#include "devices/PadCenterUI.h"
#include "main/MainFeatures.h"
#include "wiring/Feature.h"

const app::Feature kDevices({.wire = [] {
    PadCenterUI::RegisterControls();
    MainFeatures::instance().padCenter = [] { return std::make_unique<PadCenterUI>(); };
}});

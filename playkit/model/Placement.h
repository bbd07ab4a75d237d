// Where on the desktop a play window goes. Pure. Everything is in screen pixels.
#pragma once

#include "model/PlayState.h"
#include "uikit/Geometry.h"

#include <optional>
#include <vector>

namespace playkit {

// The work areas that a window may use, the main monitor's first. Never empty.
using WorkAreas = std::vector<RECT>;

// What is known about a window that is about to open.
struct PlacementWish {
    ScreenDirect direct = ScreenDirect::Portrait;
    bool useSavedPosition = true;
    std::optional<RECT> stored;
    // These two are in portrait. The shared size is the user's choice for all windows.
    std::optional<SIZE> sharedSize;
    SIZE defaultSize{};
};

// Nothing when the stored place is out of reach and no shared size stands in.
std::optional<RECT> PlaceWindow(const PlacementWish& wish, const WorkAreas& areas);

// Turned about its centre unless it has the shape of `direct` already, as a square has of both. A window's shape is
// what is seen, so it says which way the window lies, whatever direction it was last given.
RECT ShapedFor(const RECT& rect, ScreenDirect direct);

// True when too little of the title bar is left on any monitor to take hold of it.
bool IsOutOfReach(const RECT& rect, const WorkAreas& areas);

// Centred on its monitor when forced or out of reach, and never above its top. Nothing for an empty rectangle.
std::optional<RECT> FitToDesktop(RECT rect, bool force, const WorkAreas& areas);

} // namespace playkit

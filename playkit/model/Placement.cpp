#include "model/Placement.h"

namespace playkit {
namespace {

// How much of a window must lie inside a work area that it leaves at the right, the left and the bottom.
constexpr int kGripAtRight = 60;
constexpr int kGripAtLeft = 235;
constexpr int kGripAtBottom = 40;

SIZE SizeOf(const RECT& rect) {
    return {ui::Width(rect), ui::Height(rect)};
}

SIZE Turned(SIZE size, bool turn) {
    return turn ? SIZE{size.cy, size.cx} : size;
}

SIZE ShapedFor(SIZE size, ScreenDirect direct) {
    return Turned(size, direct == ScreenDirect::Landscape ? size.cx < size.cy : size.cx > size.cy);
}

// The one that holds most of the rectangle; the main one when none holds any.
const RECT& AreaOf(const RECT& rect, const WorkAreas& areas) {
    return *std::ranges::max_element(areas, {}, [&rect](const RECT& area) {
        const SIZE overlap = SizeOf(ui::Intersect(rect, area));
        return overlap.cx * overlap.cy;
    });
}

SIZE NoHigherThan(SIZE size, const RECT& area) {
    return {size.cx, std::min<LONG>(size.cy, ui::Height(area))};
}

} // namespace

RECT ShapedFor(const RECT& rect, ScreenDirect direct) {
    return ui::CenteredIn(rect, ShapedFor(SizeOf(rect), direct));
}

bool IsOutOfReach(const RECT& rect, const WorkAreas& areas) {
    return std::ranges::none_of(areas, [&rect](const RECT& area) {
        return rect.left <= area.right - kGripAtRight && rect.right >= area.left + kGripAtLeft &&
               rect.top <= area.bottom - kGripAtBottom && rect.bottom > area.top;
    });
}

std::optional<RECT> PlaceWindow(const PlacementWish& wish, const WorkAreas& areas) {
    const bool landscape = wish.direct == ScreenDirect::Landscape;
    const bool outOfReach = wish.stored && IsOutOfReach(*wish.stored, areas);
    const bool goesBack = wish.useSavedPosition && wish.stored;
    const RECT& area = goesBack ? AreaOf(*wish.stored, areas) : areas.front();

    SIZE size = NoHigherThan(Turned(wish.defaultSize, landscape), area);
    if (wish.sharedSize) {
        size = Turned(*wish.sharedSize, landscape);
        // One size has to serve monitors of different heights.
        if (areas.size() > 1)
            size = NoHigherThan(size, area);
    } else if (goesBack && outOfReach) {
        return std::nullopt;
    } else if (wish.stored && !(outOfReach && areas.size() > 1)) {
        // The direction saved beside a place can be wrong, and its shape cannot.
        size = ShapedFor(SizeOf(*wish.stored), wish.direct);
    }
    return ui::CenteredIn(goesBack && !outOfReach ? *wish.stored : area, size);
}

std::optional<RECT> FitToDesktop(RECT rect, bool force, const WorkAreas& areas) {
    if (ui::IsEmpty(rect))
        return std::nullopt;
    const RECT& area = AreaOf(rect, areas);
    if (force || IsOutOfReach(rect, areas))
        rect = ui::CenteredIn(area, SizeOf(rect));
    return ui::Offset(rect, 0, std::max<LONG>(area.top - rect.top, 0));
}

} // namespace playkit

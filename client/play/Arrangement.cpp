/*
 * Places windows from left to right in rows, in two passes. The first finds one picture unit for
 * all rows, so that resized pictures share a scale; the second walks the rows again, adds the
 * margins, and moves on by each window's width and by the tallest window of each row. Without
 * resizing the unit goes unused.
 */
#include "play/Arrangement.h"

#include <algorithm>
#include <limits>

namespace {

// A picture's sides, in units.
constexpr int kLong = 16;
constexpr int kShort = 9;

using Row = std::span<const WindowShape>;

// Needs perRow above 0, or the loop would never end; PerRow() sees to that. Seven windows at three
// per row give rows of 3, 3 and 1.
std::vector<Row> SplitIntoRows(std::span<const WindowShape> windows, size_t perRow) {
    std::vector<Row> rows;
    for (size_t first = 0; first < windows.size(); first += perRow)
        rows.push_back(windows.subspan(first, std::min(perRow, windows.size() - first)));
    return rows;
}

int SideMargin(const WindowShape& window, const ArrangeRules& rules) {
    return window.rightBar ? rules.bar : rules.edge;
}

// Takes the tightest fit over all rows. Three portrait windows without a right bar on 1920 x 1080,
// with the default rules, get (1920 - 3 * 4) / 27 = 70 across and (1080 - 42) / 16 = 64 down, so
// the unit is 64.
int LargestUnit(const std::vector<Row>& rows, const ArrangedRect& area, const ArrangeRules& rules) {
    int unit = std::numeric_limits<int>::max();
    int unitsDown = 0;
    int roomDown = area.height;
    for (const Row row : rows) {
        int unitsAcross = 0;
        int roomAcross = area.width;
        for (const WindowShape& window : row) {
            unitsAcross += window.landscape ? kLong : kShort;
            roomAcross -= SideMargin(window, rules);
        }
        unit = std::min(unit, roomAcross / unitsAcross);
        unitsDown += std::ranges::all_of(row, &WindowShape::landscape) ? kShort : kLong;
        roomDown -= rules.bar;
    }
    // At least 1, so that an area with no room left after the margins still gives sizes above
    // zero.
    return std::max(1, std::min(unit, roomDown / unitsDown));
}

} // namespace

std::vector<ArrangedRect> Arrange(std::span<const WindowShape> windows, const ArrangedRect& area,
                                  const ArrangeRules& rules) {
    // LargestUnit divides by the units it has counted, which would be 0 without windows.
    if (windows.empty())
        return {};
    const std::vector<Row> rows = SplitIntoRows(windows, rules.PerRow());
    const int unit = LargestUnit(rows, area, rules);

    std::vector<ArrangedRect> places;
    int y = area.y;
    for (const Row row : rows) {
        int x = area.x;
        int rowHeight = 0;
        for (const WindowShape& window : row) {
            ArrangedRect place{x, y, window.width, window.height};
            if (rules.resize) {
                place.width = kShort * unit + SideMargin(window, rules);
                place.height = kLong * unit + rules.bar;
                if (window.landscape)
                    std::swap(place.width, place.height);
            }
            x += place.width;
            rowHeight = std::max(rowHeight, place.height);
            places.push_back(place);
        }
        y += rowHeight;
    }
    return places;
}

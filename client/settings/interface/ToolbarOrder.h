// The order of the play toolbar's tools as the interface page reads, shows and stores it. Pure; any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Tool ids. From the "ToolBar" setting: its ids while each is known and new, then the missing ones by id; an empty
// setting gives the default order.
std::vector<int> ReadToolbarOrder(std::string_view setting);
// Each id followed by a comma.
std::string FormatToolbarOrder(std::span<const int> order);

// Where a tool dropped at `point` goes, with the point relative to the list's corner in device pixels. Nothing when it
// lies beside the list's columns or above it. The list shows `columns` cells of `cell` width and `rowHeight` in a row.
struct ToolGrid {
    int columns;
    int cell;
    int rowHeight;
    int margin; // before the first column
    int count;  // of tools
};
std::optional<int> DropTarget(const ToolGrid& grid, int x, int y);

} // namespace settings

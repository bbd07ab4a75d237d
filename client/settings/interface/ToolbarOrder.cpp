/*
 * Converts the stored toolbar text to a complete list of tool ids and back, and finds the list
 * index for a dropped tool, without touching a control.
 */
#include "settings/interface/ToolbarOrder.h"

#include "base/Text.h"
#include "channel/OrderedTools.h"

#include <algorithm>

namespace settings {

std::vector<int> ReadToolbarOrder(std::string_view setting) {
    if (setting.empty())
        return {channel::kDefaultToolOrder.begin(), channel::kDefaultToolOrder.end()};

    std::vector<int> order;
    for (const std::string& field : base::SplitFields(setting, ",")) {
        const auto id = base::ParseNumber(TrimSpace(field));
        // The first bad field ends the reading instead of being skipped. Were there five tools,
        // "2,0,9,1" would keep 2 and 0, and the loop below would add 1, 3 and 4.
        if (!id || *id < 0 || *id >= channel::kOrderedToolCount || std::ranges::find(order, *id) != order.end() ||
            order.size() == channel::kOrderedToolCount)
            break;
        order.push_back(*id);
    }
    for (int id = 0; id < channel::kOrderedToolCount; ++id) {
        if (std::ranges::find(order, id) == order.end())
            order.push_back(id);
    }
    return order;
}

std::string FormatToolbarOrder(std::span<const int> order) {
    std::string text;
    for (const int id : order)
        text += std::to_string(id) + ",";
    return text;
}

std::optional<int> DropTarget(const ToolGrid& grid, int x, int y) {
    // The margin is checked before dividing, because division rounds towards zero and would put a
    // point just left of it into column 0.
    if (grid.count < 1 || grid.cell < 1 || grid.rowHeight < 1 || x < grid.margin || y < 0)
        return std::nullopt;
    const int column = (x - grid.margin) / grid.cell;
    if (column >= grid.columns)
        return std::nullopt;
    // A drop below the last row goes to the end.
    const long long cell = static_cast<long long>(y / grid.rowHeight) * grid.columns + column;
    // With 7 columns and 10 tools, row 1 and column 5 make cell 12, which becomes the last index,
    // 9.
    return static_cast<int>(std::min<long long>(cell, grid.count - 1));
}

} // namespace settings

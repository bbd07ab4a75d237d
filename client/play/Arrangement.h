// Lays play windows out in rows. Pure; everything is in screen pixels.
#pragma once

#include <span>
#include <vector>

struct ArrangedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ArrangedRect&) const = default;
};

struct WindowShape {
    bool landscape = false;
    bool rightBar = false;
    // Its present size.
    int width = 0;
    int height = 0;
};

struct ArrangeRules {
    static constexpr int kDefaultPerRow = 3;

    // Below 1 it means the default.
    int perRow = kDefaultPerRow;
    // Gives all windows the largest 9:16 picture that fits; otherwise they keep their sizes.
    bool resize = true;
    // What a window adds to its picture for a title bar or toolbar, and for a bare edge.
    int bar = 42;
    int edge = 4;

    int PerRow() const { return perRow < 1 ? kDefaultPerRow : perRow; }
};

// One rectangle for each window, in the same order.
std::vector<ArrangedRect> Arrange(std::span<const WindowShape> windows, const ArrangedRect& area,
                                  const ArrangeRules& rules);

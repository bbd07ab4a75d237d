// How much of a pixel a rectangle with round corners covers: the one source of smooth corners. Any thread.
#pragma once

#include <cmath>

#include "uikit/Geometry.h"

namespace ui {

// 0 to 255 for a pixel whose centre lies `depth` pixels inside an edge.
inline unsigned EdgeCoverage(float depth) {
    return static_cast<unsigned>(std::clamp(depth * 255 + 128, 0.0f, 255.0f));
}

struct RoundRect {
    RECT rect;
    CornerRadii radii;

    // Radii beyond half the shorter side make a pill or a disc.
    RoundRect(const RECT& bounds, const CornerRadii& wanted) : rect(bounds) {
        const int most = std::max(0, std::min(Width(bounds), Height(bounds)) / 2);
        const auto limit = [most](int radius) { return std::clamp(radius, 0, most); };
        radii = {limit(wanted.topLeft), limit(wanted.topRight), limit(wanted.bottomRight), limit(wanted.bottomLeft)};
    }

    RoundRect Inset(int by) const {
        return {Deflate(rect, Margins(by)),
                {radii.topLeft - by, radii.topRight - by, radii.bottomRight - by, radii.bottomLeft - by}};
    }

    unsigned Coverage(int x, int y) const {
        if (!Contains(rect, {x, y}))
            return 0;
        const bool left = x - rect.left < rect.right - x;
        const bool top = y - rect.top < rect.bottom - y;
        const int radius =
            top ? (left ? radii.topLeft : radii.topRight) : (left ? radii.bottomLeft : radii.bottomRight);
        const int dx = radius - (left ? x - rect.left : rect.right - 1 - x);
        const int dy = radius - (top ? y - rect.top : rect.bottom - 1 - y);
        if (dx <= 0 || dy <= 0)
            return 255;
        const float across = static_cast<float>(dx) - 0.5f;
        const float down = static_cast<float>(dy) - 0.5f;
        return EdgeCoverage(static_cast<float>(radius) - std::sqrt(across * across + down * down));
    }
};

} // namespace ui

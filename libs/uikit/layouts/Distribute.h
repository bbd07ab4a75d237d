// The arithmetic of rows, columns and scroll thumbs. Holds no Win32; any thread.
#pragma once

#include <climits>
#include <span>
#include <vector>

#include "uikit/Export.h"

namespace ui {

// What one child asks for along a row or column.
struct Claim {
    int length = 0; // used when the weight is 0
    int weight = 0; // its part of what the others leave
    int min = 0;
    int max = INT_MAX;
    bool givesWay = false; // may be cut down to `min` when there is too little room, the longest first
};

// The length of each claim. Shares add up to exactly the room left, unless their limits forbid it.
UIKIT_API std::vector<int> Distribute(std::span<const Claim> claims, int room);

struct Thumb {
    int offset = 0;
    int length = 0;
};

// The thumb on a track for a view of `view` pixels that can scroll by `range` and stands at `position`.
UIKIT_API Thumb ThumbOf(int track, int minLength, int view, int range, int position);

} // namespace ui

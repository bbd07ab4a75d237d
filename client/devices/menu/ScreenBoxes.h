// Between the screen's rectangles and the boxes that the placing rules work with. UI thread.
#pragma once

#include "devices/model/TileGrid.h"
#include "uikit/Geometry.h"

inline GridBox ToBox(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

inline void MoveToBox(HWND window, const GridBox& box) {
    SetWindowPos(window, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOACTIVATE | SWP_NOZORDER);
}

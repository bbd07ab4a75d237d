// Small value helpers for Win32's rectangles, and alignments. Any thread.
#pragma once

#include <algorithm>
#include <utility>

#include <windows.h>

namespace ui {

// Left or top, the middle, right or bottom.
enum class Align { Start, Center, End };

struct CornerRadii {
    int topLeft = 0;
    int topRight = 0;
    int bottomRight = 0;
    int bottomLeft = 0;

    static constexpr CornerRadii All(int radius) { return {radius, radius, radius, radius}; }
    constexpr int Largest() const { return std::max({topLeft, topRight, bottomRight, bottomLeft}); }
};

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}
constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}
constexpr bool IsEmpty(const RECT& rect) {
    return Width(rect) <= 0 || Height(rect) <= 0;
}
constexpr RECT RectAt(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}
constexpr RECT Margins(int all) {
    return {all, all, all, all};
}

constexpr bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

constexpr RECT Offset(const RECT& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Deflate(const RECT& rect, const RECT& margins) {
    return {rect.left + margins.left, rect.top + margins.top, rect.right - margins.right, rect.bottom - margins.bottom};
}

// All zero when the two do not meet.
constexpr RECT Intersect(const RECT& a, const RECT& b) {
    const RECT both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    return IsEmpty(both) ? RECT{} : both;
}

constexpr RECT Union(const RECT& a, const RECT& b) {
    if (IsEmpty(a) || IsEmpty(b))
        return IsEmpty(a) ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Where something of `length` starts within `room`.
constexpr int AlignedOffset(Align align, int room, int length) {
    return align == Align::Start ? 0 : align == Align::Center ? (room - length) / 2 : room - length;
}

constexpr RECT AlignedIn(const RECT& room, SIZE size, Align horizontal, Align vertical) {
    return RectAt(room.left + AlignedOffset(horizontal, Width(room), size.cx),
                  room.top + AlignedOffset(vertical, Height(room), size.cy), size.cx, size.cy);
}

constexpr RECT CenteredIn(const RECT& room, SIZE size) {
    return AlignedIn(room, size, Align::Center, Align::Center);
}

} // namespace ui

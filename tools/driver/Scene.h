// What is on the screen at one moment: plain records, in screen pixels.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// A visible control. Its rectangle is the part that can be seen.
struct Control {
    std::string name;
    std::string kind;
    std::string text;
    std::string tooltip;
    RECT rect{};
    bool enabled = true;
    bool selected = false;
    bool focused = false;
    int depth = 0;
    HWND window = nullptr;
};

struct Window {
    HWND handle = nullptr;
    std::string className;
    std::string title;
    DWORD pid = 0;
    RECT rect{};
    // Any other window, such as a file dialog, has itself and its child windows as nameless controls.
    bool isKit = false;
    // False for shadows, tooltips and the like, which the pointer passes through.
    bool isSolid = true;
    // False when the window is too busy to answer; nothing is known of its controls then.
    bool answered = true;
    // Keys or clicks are still in its queue.
    bool inputPending = false;
    // Each control is followed by all that lie inside it.
    std::vector<Control> controls;
};

// Topmost first.
using Scene = std::vector<Window>;

inline LONG Width(const RECT& rect) {
    return rect.right - rect.left;
}
inline LONG Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// The point at these fractions of the rectangle's width and height.
inline POINT PointIn(const RECT& rect, double x = 0.5, double y = 0.5) {
    return {rect.left + static_cast<LONG>(x * Width(rect)), rect.top + static_cast<LONG>(y * Height(rect))};
}

} // namespace driver

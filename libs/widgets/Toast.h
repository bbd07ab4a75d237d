// A short text that floats over a window, lets the pointer through and goes away by itself. UI thread.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace widgets {

struct Toast {
    // The toast ends early when this window ends or is hidden.
    HWND owner = nullptr;
    std::string text;
    std::chrono::milliseconds duration = std::chrono::seconds(2);
    // In screen pixels: below a rectangle, or with its top left corner at a point. Else centred on the owner.
    std::optional<RECT> below;
    std::optional<POINT> at;
    // Over its last half second.
    bool fadesOut = false;
    const char* className = "MsgTip";
};

// Returns at once. Does nothing without a text or an owner.
void ShowToast(Toast toast);

} // namespace widgets

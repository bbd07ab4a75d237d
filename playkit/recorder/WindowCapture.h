// Takes pictures of one window for its recording, with the mouse pointer drawn in, always at the size and in the
// orientation that the recording started with. Used by the capture thread alone.
#pragma once

#include "recorder/Picture.h"

#include <optional>

#include <windows.h>

namespace playkit {

// What a recording shows of a window, in screen pixels: the client area's width cut to a multiple of 4, and the
// window without its side and bottom borders.
RECT CaptureRect(const RECT& window, const RECT& client);
// The size of the pictures that are encoded: both sides even.
SIZE CanvasSize(SIZE capture);

class WindowCapture {
public:
    // Fixes the size from the window as it is now.
    explicit WindowCapture(HWND window);

    SIZE Size() const { return m_size; }
    // Nothing when the window is gone or cannot be drawn.
    std::optional<Picture> Grab() const;

private:
    const HWND m_window;
    SIZE m_size{};
    bool m_portrait = false;
};

} // namespace playkit

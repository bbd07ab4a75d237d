// A picture in memory: premultiplied pixels, top row first. Holds no Win32; any thread, so workers can decode and
// resize.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LargeBlocks.h"
#include "uikit/Color.h"
#include "uikit/Export.h"

namespace ui {

// Pages of their own: pictures come and go by the dozen with each login.
using Pixels = std::vector<Pixel, base::LargeBlockAllocator<Pixel>>;

struct UIKIT_API Bitmap {
    int width = 0;
    int height = 0;
    bool hasAlpha = false; // false: every pixel counts as opaque, whatever its alpha byte holds
    Pixels pixels;

    // PNG, JPEG, BMP or GIF, told by the bytes. Pixels of the mask colour (unless it is 0) become transparent.
    static std::optional<Bitmap> Decode(std::string_view bytes, Color mask = 0);
    // The bytes of a PNG file; without alpha when the picture has none. Empty when it has no pixels.
    std::string EncodePng() const;

    Bitmap Resized(int newWidth, int newHeight) const;
    // Clockwise.
    Bitmap Turned(int quarterTurns) const;
    // The rectangle must lie inside the picture.
    Bitmap Cropped(int left, int top, int newWidth, int newHeight) const;

    const Pixel* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    Pixel* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
};

} // namespace ui

// An image attribute, parsed: which picture, and where and how it is drawn in its control. UI thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "uikit/Color.h"
#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

enum class ImageFit { Stretch, Center, Contain, Cover };

// Rectangles are in unscaled pixels.
struct UIKIT_API ImageSpec {
    std::string file;
    std::optional<RECT> dest{}; // from the control's top left
    std::optional<RECT> source{};
    RECT corner{}; // margins that are not stretched
    ImageFit fit = ImageFit::Stretch;
    int fade = 255;
    Color tint = 0;

    // A bare name, or "file='a.png' dest='0,0,8,8' …".
    static std::optional<ImageSpec> Parse(std::string_view text);
};

} // namespace ui

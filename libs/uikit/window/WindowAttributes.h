// What a layout's <Window> element says, in unscaled pixels. UI thread.
#pragma once

#include <string_view>

#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

struct UIKIT_API WindowAttributes {
    SIZE size{};
    SIZE minSize{};
    RECT caption{}; // margins on the left, top and right; `bottom` is the lower edge
    RECT sizeBox{}; // how far in from each edge a drag resizes
    int roundCorner = 0;
    bool shadow = false;
    bool layered = false;
    int opacity = 255;
    bool maximizable = false;

    bool SetAttribute(std::string_view name, std::string_view value);
};

} // namespace ui

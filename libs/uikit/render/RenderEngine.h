// Reads picture files and resources at the size that a DPI needs. UI thread.
#pragma once

#include <string>

#include "uikit/Geometry.h"
#include "uikit/render/Bitmap.h"

namespace ui {

struct ImageMultiple {
    std::string_view suffix; // replaces the last "." of a name
    float scale;             // by which the file of that name is resized
};

class UIKIT_API CRenderEngine {
public:
    // The picture, decoded and resized by `scale`. `name` is a file (in the skin folder unless absolute) or, with a
    // resource type, a resource of `module` ("#102" for an id).
    static std::optional<Bitmap> LoadLoaclScaleImage(std::string_view name, float scale,
                                                     const wchar_t* resourceType = nullptr, Color mask = 0,
                                                     HMODULE module = nullptr);

    static ImageMultiple MultipleFor(int dpiPercent);
    // "a.png" with "@2x." gives "a@2x.png". Only PNG and JPEG names take a suffix.
    static std::string WithScaleSuffix(std::string_view name, std::string_view suffix);
    static std::string WithoutScaleSuffix(std::string_view name);
};

} // namespace ui

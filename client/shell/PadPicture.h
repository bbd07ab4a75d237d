// The pictures of the device centre's tiles, as the tiles ask for them and as the sources hand them over. Plain data.
#pragma once

#include "uikit/render/Bitmap.h"

#include <string>

struct PadThumbItem {
    int padId = 0;
    std::string padCode;
    std::string enableStatus;
    bool paas = false;

    bool operator==(const PadThumbItem&) const = default;
};

// What WM_PC_THUMBNAIL_READY owns: an upright frame or, when that is empty, the bytes of a picture file.
struct PadPicture {
    std::string padCode;
    std::string file;
    ui::Bitmap frame;
};

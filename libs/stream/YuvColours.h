// The constants by which libyuv turns a decoded picture into BGRA. Any thread.
#pragma once

#include "stream/VideoDisplay.h"

#include <libyuv/convert_argb.h>

inline const libyuv::YuvConstants& YuvConstantsOf(const YuvPicture& picture) {
    if (picture.matrix == YuvPicture::Matrix::Bt709)
        return picture.fullRange ? libyuv::kYuvF709Constants : libyuv::kYuvH709Constants;
    return picture.fullRange ? libyuv::kYuvJPEGConstants : libyuv::kYuvI601Constants;
}

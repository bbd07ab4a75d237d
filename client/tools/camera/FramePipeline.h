// Turns a captured frame into the picture that a device's camera would deliver: cropped to the aspect that the
// device asked for, enlarged when the frame is too small, and turned by a quarter. Pure, any thread.
#pragma once

#include "camera/Picture.h"

#include <optional>

namespace camera {

// The camera request's selector that turns the picture clockwise; any other turns it the other way.
constexpr int kClockwiseSelector = 199;

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

// What a device may ask for: 640 x 480 when either side is missing; even, and between 16 and 1920 on each side.
PictureSize BoundPictureSize(int width, int height);

// Frames with a side beyond this are refused, not encoded.
constexpr int kMaxCapturedSide = 4096;
constexpr int kMinCapturedSide = 16;

// Integer BT.601 with chroma taken from single pixels at even columns: V from even rows, U from odd ones.
// Odd sizes lose their last row or column. Nothing when the frame holds fewer bytes than its rows need, or has a side
// outside the bounds above.
std::optional<I420Picture> RgbToI420(const RgbFrame& frame);

// `left` and `top` are even.
I420Picture Crop(const I420Picture& picture, int left, int top, int width, int height);
// A `width` x `height` picture from the centre, enlarged first by the least whole factor when it is not larger.
I420Picture FitPicture(const I420Picture& picture, int width, int height);
I420Picture RotateRight(const I420Picture& picture);
I420Picture RotateLeft(const I420Picture& picture);

struct DevicePicture {
    I420Picture picture;
    // The frame was smaller than the picture on a side, and enlarged; no pause is due after it.
    bool enlarged = false;
};

// A picture `wanted.width` x `wanted.height`, which should be bounded by BoundPictureSize. Nothing as RgbToI420.
std::optional<DevicePicture> MakeDevicePicture(const RgbFrame& frame, PictureSize wanted, int selector);

} // namespace camera

#include "camera/FramePipeline.h"

#include "camera/YUVScaler.h"

#include <algorithm>

namespace camera {
namespace {

constexpr int kMinPictureSide = 16;
constexpr int kMaxPictureSide = 1920;
constexpr PictureSize kUsualSize{640, 480};

int Even(int value) {
    return value & ~1;
}

std::uint8_t Luma(int r, int g, int b) {
    return static_cast<std::uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
}
std::uint8_t BlueDifference(int r, int g, int b) {
    return static_cast<std::uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
}
std::uint8_t RedDifference(int r, int g, int b) {
    return static_cast<std::uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
}

// Each plane at its own size: out(row, column) = in(source(row, column)).
template <class Source>
I420Picture Turn(const I420Picture& picture, Source source) {
    I420Picture turned(picture.height, picture.width);
    const auto plane = [&](std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int divisor) {
        const int inWidth = picture.width / divisor;
        const int inHeight = picture.height / divisor;
        const int outWidth = inHeight;
        for (int row = 0; row < inWidth; ++row) {
            for (int column = 0; column < outWidth; ++column) {
                const auto [inRow, inColumn] = source(row, column, inWidth, inHeight);
                out[static_cast<std::size_t>(row) * outWidth + column] =
                    in[static_cast<std::size_t>(inRow) * inWidth + inColumn];
            }
        }
    };
    plane(picture.Y(), turned.Y(), 1);
    plane(picture.U(), turned.U(), 2);
    plane(picture.V(), turned.V(), 2);
    return turned;
}

} // namespace

PictureSize BoundPictureSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return kUsualSize;
    return {Even(std::clamp(width, kMinPictureSide, kMaxPictureSide)),
            Even(std::clamp(height, kMinPictureSide, kMaxPictureSide))};
}

std::optional<I420Picture> RgbToI420(const RgbFrame& frame) {
    const auto inBounds = [](int side) { return side >= kMinCapturedSide && side <= kMaxCapturedSide; };
    if (!inBounds(frame.width) || !inBounds(frame.height))
        return std::nullopt;
    const std::size_t stride = RgbFrame::StrideOf(frame.width);
    if (frame.bytes.size() < stride * frame.height)
        return std::nullopt;

    I420Picture picture(Even(frame.width), Even(frame.height));
    const std::span<std::uint8_t> y = picture.Y();
    const std::span<std::uint8_t> u = picture.U();
    const std::span<std::uint8_t> v = picture.V();
    const std::size_t chromaWidth = picture.width / 2;
    for (int row = 0; row < picture.height; ++row) {
        // The top of the picture is the last row stored.
        const std::uint8_t* pixel = frame.bytes.data() + (frame.height - 1 - row) * stride;
        for (int column = 0; column < picture.width; ++column, pixel += 3) {
            const int b = pixel[0];
            const int g = pixel[1];
            const int r = pixel[2];
            y[static_cast<std::size_t>(row) * picture.width + column] = Luma(r, g, b);
            if (column % 2 != 0)
                continue;
            const std::size_t at = (row / 2) * chromaWidth + column / 2;
            if (row % 2 == 0)
                v[at] = RedDifference(r, g, b);
            else
                u[at] = BlueDifference(r, g, b);
        }
    }
    return picture;
}

I420Picture Crop(const I420Picture& picture, int left, int top, int width, int height) {
    I420Picture cut(width, height);
    const auto plane = [&](std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int divisor) {
        const int inWidth = picture.width / divisor;
        const int outWidth = width / divisor;
        for (int row = 0; row < height / divisor; ++row) {
            const auto from = in.begin() + static_cast<std::ptrdiff_t>(top / divisor + row) * inWidth + left / divisor;
            std::copy_n(from, outWidth, out.begin() + static_cast<std::ptrdiff_t>(row) * outWidth);
        }
    };
    plane(picture.Y(), cut.Y(), 1);
    plane(picture.U(), cut.U(), 2);
    plane(picture.V(), cut.V(), 2);
    return cut;
}

I420Picture FitPicture(const I420Picture& picture, int width, int height) {
    const auto centre = [&](const I420Picture& from) {
        return Crop(from, Even((from.width - width) / 2), Even((from.height - height) / 2), width, height);
    };
    if (picture.width > width && picture.height > height)
        return centre(picture);
    if (picture.width == width && picture.height == height)
        return picture;

    int factor = 2;
    while (factor * picture.width <= width || factor * picture.height < height)
        ++factor;
    I420Picture enlarged(picture.width * factor, picture.height * factor);
    YUVScaler scaler;
    scaler.Init(picture.width, picture.height, enlarged.width, enlarged.height);
    scaler.Scale(picture.data.data(), enlarged.data.data());
    scaler.Release();
    return centre(enlarged);
}

I420Picture RotateRight(const I420Picture& picture) {
    return Turn(picture, [](int row, int column, int, int inHeight) { return std::pair{inHeight - 1 - column, row}; });
}

I420Picture RotateLeft(const I420Picture& picture) {
    return Turn(picture, [](int row, int column, int inWidth, int) { return std::pair{column, inWidth - 1 - row}; });
}

std::optional<DevicePicture> MakeDevicePicture(const RgbFrame& frame, PictureSize wanted, int selector) {
    std::optional<I420Picture> captured = RgbToI420(frame);
    if (!captured)
        return std::nullopt;
    // The device holds its camera upright: the picture is cut on its side, then turned.
    const bool enlarged = captured->width < wanted.height || captured->height < wanted.width;
    const I420Picture upright = FitPicture(*captured, wanted.height, wanted.width);
    return DevicePicture{selector == kClockwiseSelector ? RotateRight(upright) : RotateLeft(upright), enlarged};
}

} // namespace camera

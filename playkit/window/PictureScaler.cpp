#include "window/PictureScaler.h"

#include <libyuv/rotate_argb.h>
#include <libyuv/scale_argb.h>

namespace playkit {
namespace {

constexpr int kPixelBytes = 4;

struct Picture {
    const std::uint8_t* topRow;
    int stride; // in bytes; negative when the rows go upwards
    player::Size size;
};

player::Size Turned(player::Size size, int rotation) {
    return rotation % 180 == 0 ? size : player::Size{size.height, size.width};
}

std::uint8_t* Room(std::vector<std::uint32_t>& storage, player::Size size) {
    storage.resize(static_cast<std::size_t>(size.width) * size.height);
    return reinterpret_cast<std::uint8_t*>(storage.data());
}

Picture Scale(const Picture& from, player::Size size, std::vector<std::uint32_t>& storage) {
    std::uint8_t* const to = Room(storage, size);
    libyuv::ARGBScale(from.topRow, from.stride, from.size.width, from.size.height, to, size.width * kPixelBytes,
                      size.width, size.height, libyuv::kFilterBilinear);
    return {to, size.width * kPixelBytes, size};
}

Picture Turn(const Picture& from, int rotation, std::vector<std::uint32_t>& storage) {
    const player::Size size = Turned(from.size, rotation);
    std::uint8_t* const to = Room(storage, size);
    libyuv::ARGBRotate(from.topRow, from.stride, to, size.width * kPixelBytes, from.size.width, from.size.height,
                       static_cast<libyuv::RotationMode>(360 - rotation));
    return {to, size.width * kPixelBytes, size};
}

} // namespace

void PictureScaler::Render(const FrameBuffer& frame, player::Size shown, int rotation) {
    const int rowBytes = frame.width * kPixelBytes;
    Picture picture{frame.pixels.last(rowBytes).data(), -rowBytes, {frame.width, frame.height}};
    const player::Size unturned = Turned(shown, rotation);

    // Below half size bilinear scaling skips pixels, and small text breaks up.
    if (const player::Size half{frame.width / 2, frame.height / 2};
        unturned.width < half.width && unturned.height < half.height)
        picture = Scale(picture, half, m_halved);

    // Turning is the slower step, so it gets the smaller picture.
    if (rotation == 0)
        Scale(picture, shown, m_result);
    else if (unturned.width < picture.size.width)
        Turn(Scale(picture, unturned, m_between), rotation, m_result);
    else
        Scale(Turn(picture, rotation, m_between), shown, m_result);
}

} // namespace playkit

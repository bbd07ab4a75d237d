#include "window/PictureScaler.h"

#include "stream/YuvColours.h"

#include <libyuv/rotate_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

namespace playkit {
namespace {

constexpr int kPixelBytes = 4;
// Even, and small enough that a band of a 1080-pixel-wide picture in BGRA stays in a core's own cache.
constexpr int kBandRows = 16;

// Three planes, the chroma ones at half the size, rounded up.
struct Planes {
    player::Size size;
    std::array<std::uint8_t*, 3> data{};
    std::array<int, 3> strides{};
};

player::Size Turned(player::Size size, int rotation) {
    return rotation % 180 == 0 ? size : player::Size{size.height, size.width};
}

Planes Of(const YuvPicture& picture) {
    Planes planes{{picture.width, picture.height}};
    for (std::size_t plane = 0; plane < planes.data.size(); ++plane) {
        planes.data[plane] = const_cast<std::uint8_t*>(picture.planes[plane]);
        planes.strides[plane] = picture.strides[plane];
    }
    return planes;
}

Planes Room(std::vector<std::uint8_t>& storage, player::Size size) {
    const int chromaWidth = (size.width + 1) / 2;
    const std::size_t luma = static_cast<std::size_t>(size.width) * size.height;
    const std::size_t chroma = static_cast<std::size_t>(chromaWidth) * ((size.height + 1) / 2);
    storage.resize(luma + 2 * chroma);
    return {size,
            {storage.data(), storage.data() + luma, storage.data() + luma + chroma},
            {size.width, chromaWidth, chromaWidth}};
}

std::uint8_t* Room(std::vector<std::uint32_t>& storage, player::Size size) {
    storage.resize(static_cast<std::size_t>(size.width) * size.height);
    return reinterpret_cast<std::uint8_t*>(storage.data());
}

Planes Scale(const Planes& from, player::Size size, std::vector<std::uint8_t>& storage) {
    if (size == from.size)
        return from;
    const Planes to = Room(storage, size);
    libyuv::I420Scale(from.data[0], from.strides[0], from.data[1], from.strides[1], from.data[2], from.strides[2],
                      from.size.width, from.size.height, to.data[0], to.strides[0], to.data[1], to.strides[1],
                      to.data[2], to.strides[2], size.width, size.height, libyuv::kFilterBilinear);
    return to;
}

// Rows `top` to `top + rows` of the planes; `top` is even, so that the chroma rows pair with the same luma rows as in
// a conversion of the whole.
void Convert(const Planes& planes, int top, int rows, const libyuv::YuvConstants& colours, std::uint8_t* bgra,
             int stride) {
    const auto row = [&](std::size_t plane, int y) {
        return planes.data[plane] + std::ptrdiff_t{y} * planes.strides[plane];
    };
    libyuv::I420ToARGBMatrix(row(0, top), planes.strides[0], row(1, top / 2), planes.strides[1], row(2, top / 2),
                             planes.strides[2], bgra, stride, &colours, planes.size.width, rows);
}

} // namespace

// Each step takes the way that libyuv does fastest: along the columns the planes are interpolated row by row, which
// is cheap, while along the rows BGRA is, four channels at a time, where a plane would be a byte at a time.
void PictureScaler::Render(const YuvPicture& picture, player::Size shown, int rotation,
                           std::vector<std::uint32_t>& into) {
    const player::Size unturned = Turned(shown, rotation);
    Planes planes = Of(picture);
    // Below half size bilinear scaling skips pixels, and small text breaks up.
    if (const player::Size half{picture.width / 2, picture.height / 2};
        unturned.width < half.width && unturned.height < half.height)
        planes = Scale(planes, half, m_halved);
    planes = Scale(planes, {planes.size.width, unturned.height}, m_tall);

    std::vector<std::uint32_t>& upright = rotation != 0 ? m_upright : into;
    std::uint8_t* const pixels = Room(upright, unturned);
    const int stride = unturned.width * kPixelBytes;
    if (planes.size.width == unturned.width) {
        Convert(planes, 0, planes.size.height, YuvConstantsOf(picture), pixels, stride);
    } else {
        // A band at a time, so that the converted rows are still in the cache when they are scaled: the whole
        // picture in BGRA would be twice the size of that cache.
        const int bandStride = planes.size.width * kPixelBytes;
        std::uint8_t* const band = Room(m_band, {planes.size.width, kBandRows});
        for (int top = 0; top < planes.size.height; top += kBandRows) {
            const int rows = std::min(kBandRows, planes.size.height - top);
            Convert(planes, top, rows, YuvConstantsOf(picture), band, bandStride);
            // The heights are equal, so that each row is scaled on its own, as in a whole picture.
            libyuv::ARGBScale(band, bandStride, planes.size.width, rows, pixels + std::ptrdiff_t{top} * stride, stride,
                              unturned.width, rows, libyuv::kFilterBilinear);
        }
    }
    if (rotation != 0) {
        libyuv::ARGBRotate(pixels, stride, Room(into, shown), shown.width * kPixelBytes, unturned.width,
                           unturned.height, static_cast<libyuv::RotationMode>(360 - rotation));
    }
}

} // namespace playkit

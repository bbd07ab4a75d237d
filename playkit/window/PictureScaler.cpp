#include "window/PictureScaler.h"

#include "stream/YuvColours.h"

#include <algorithm>

#include <libyuv/planar_functions.h>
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

// Rows `first` to `first + count` of a plane scaled from `from` rows to `to`, each between two rows of the plane,
// placed as libyuv places them: centred when shrinking, and when growing the first and the last on the plane's own.
void ScaleColumns(const std::uint8_t* plane, int stride, int width, int from, int to, int first, int count,
                  std::uint8_t* out, int outStride) {
    using Fixed = std::int64_t; // 16 bits of fraction
    const bool shrinks = to <= from;
    const Fixed step = shrinks ? (Fixed{from} << 16) / to : to > 1 ? ((Fixed{from} << 16) - 0x10001) / (to - 1) : 0;
    const Fixed start = shrinks ? step / 2 - 0x8000 : 0;
    const Fixed last = from > 1 ? (Fixed{from - 1} << 16) - 1 : 0;
    for (int row = 0; row < count; ++row) {
        const Fixed y = std::clamp(start + step * (first + row), Fixed{0}, last);
        const int fraction = static_cast<int>(y >> 8 & 0xFF);
        const std::uint8_t* const above = plane + (y >> 16) * stride;
        libyuv::InterpolatePlane(above, stride, fraction == 0 ? above : above + stride, stride,
                                 out + std::ptrdiff_t{row} * outStride, outStride, width, 1, fraction);
    }
}

// Rows `top` to `top + rows` of the planes scaled to `height` rows, in `room` unless no scaling is needed. `top` is
// even, so that the chroma rows pair with the same luma rows as in the whole picture.
Planes BandOf(const Planes& planes, int height, int top, int rows, const Planes& room) {
    Planes band = planes.size.height == height ? planes : room;
    band.size = {planes.size.width, rows};
    for (std::size_t plane = 0; plane < planes.data.size(); ++plane) {
        const int halving = plane == 0 ? 0 : 1;
        const int first = top >> halving;
        if (planes.size.height == height) {
            band.data[plane] += std::ptrdiff_t{first} * planes.strides[plane];
            continue;
        }
        const int width = (planes.size.width + halving) >> halving;
        const int from = (planes.size.height + halving) >> halving;
        const int to = (height + halving) >> halving;
        ScaleColumns(planes.data[plane], planes.strides[plane], width, from, to, first,
                     std::min((rows + halving) >> halving, to - first), band.data[plane], band.strides[plane]);
    }
    return band;
}

void Convert(const Planes& planes, const libyuv::YuvConstants& colours, std::uint8_t* bgra, int stride) {
    libyuv::I420ToARGBMatrix(planes.data[0], planes.strides[0], planes.data[1], planes.strides[1], planes.data[2],
                             planes.strides[2], bgra, stride, &colours, planes.size.width, planes.size.height);
}

} // namespace

// A band of rows at a time, so that what each step leaves for the next is still in the processor's cache: the whole
// picture in BGRA between two steps would be larger than that cache, and would push out the decoder's pictures too.
// Along the columns the planes are interpolated row by row, which is cheap, while along the rows BGRA is, four
// channels at a time, where a plane would be a byte at a time.
void PictureScaler::Render(const YuvPicture& picture, player::Size shown, int rotation,
                           std::vector<std::uint32_t>& into) {
    const player::Size unturned = Turned(shown, rotation);
    Planes planes = Of(picture);
    // Below half size bilinear scaling skips pixels, and small text breaks up.
    if (const player::Size half{picture.width / 2, picture.height / 2};
        unturned.width < half.width && unturned.height < half.height)
        planes = Scale(planes, half, m_halved);

    std::vector<std::uint32_t>& upright = rotation != 0 ? m_upright : into;
    std::uint8_t* const pixels = Room(upright, unturned);
    const int stride = unturned.width * kPixelBytes;
    const bool scalesRows = planes.size.width != unturned.width;
    const int bandStride = planes.size.width * kPixelBytes;
    std::uint8_t* const converted = scalesRows ? Room(m_band, {planes.size.width, kBandRows}) : nullptr;
    const Planes room = Room(m_bandPlanes, {planes.size.width, kBandRows});
    const libyuv::YuvConstants& colours = YuvConstantsOf(picture);
    for (int top = 0; top < unturned.height; top += kBandRows) {
        const int rows = std::min(kBandRows, unturned.height - top);
        const Planes band = BandOf(planes, unturned.height, top, rows, room);
        std::uint8_t* const out = pixels + std::ptrdiff_t{top} * stride;
        if (!scalesRows) {
            Convert(band, colours, out, stride);
            continue;
        }
        Convert(band, colours, converted, bandStride);
        // The heights are equal, so that each row is scaled on its own, as in a whole picture.
        libyuv::ARGBScale(converted, bandStride, planes.size.width, rows, out, stride, unturned.width, rows,
                          libyuv::kFilterBilinear);
    }
    if (rotation != 0) {
        libyuv::ARGBRotate(pixels, stride, Room(into, shown), shown.width * kPixelBytes, unturned.width,
                           unturned.height, static_cast<libyuv::RotationMode>(360 - rotation));
    }
}

} // namespace playkit

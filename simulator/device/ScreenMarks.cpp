/*
 * Places the marker disc and the frame number's dashes, and reads them back from a picture of any
 * scale. The drawing code and the reader share DashBox, IsDashLit's pattern and TurnClockwise, so
 * a change to one of these moves both sides together. ReadScreen tries the four turns in order and
 * takes the first in which the marker has the right colour and the dashes pass their check bits.
 */
#include "device/ScreenMarks.h"

#include <algorithm>
#include <cstring>

namespace sim {
namespace {

constexpr int kBytesPerPixel = 4;

// The number's 16 bits and 8 check bits, chosen so that a row of equal dashes is no number.
std::uint32_t DashPattern(std::uint16_t frameNumber) {
    // The product with 37 depends on the low byte alone in its last 8 bits, so the high byte is
    // added separately. Frame 1 gives 37 + 0 + 165 = 202, hence the pattern 0x0001CA. All dark
    // would need check bits 0 where frame 0 has 0xA5, and all lit would need 0xFF where frame
    // 0xFFFF has 0x75.
    const std::uint32_t check = (frameNumber * 37U + (frameNumber >> 8) * 11U + 0xA5U) & 0xFF;
    return static_cast<std::uint32_t>(frameNumber) << 8 | check;
}

std::optional<ScreenReading> ReadTurned(const PixelView& view, int quarterTurns) {
    // Pixels per canvas unit. The shorter side has the same length in canvas units at any size,
    // which makes the reader independent of the picture's scale.
    const float scale = static_cast<float>(std::min(view.width, view.height)) / Canvas::kShortSide;
    const bool sideways = quarterTurns % 2 != 0;
    const float width = static_cast<float>(sideways ? view.height : view.width) / scale;
    const float height = static_cast<float>(sideways ? view.width : view.height) / scale;
    const auto colorAt = [&](float x, float y) {
        // From canvas units on the upright screen to a fraction, then to the turned picture, then
        // to a pixel. At checks no bounds, so the point must lie inside the screen.
        const Point at = TurnClockwise({x / width, y / height}, quarterTurns);
        return view.At(static_cast<int>(at.x * static_cast<float>(view.width)),
                       static_cast<int>(at.y * static_cast<float>(view.height)));
    };

    constexpr int kMarkerTolerance = 60;
    const Point marker = MarkerCentre(width, height);
    // Beside the arrow, on either side: the dot that a touch leaves may cover one of them, never both.
    Color markerColor = 0;
    for (const float side : {1.F, -1.F}) {
        const Color seen = colorAt(marker.x + side * kMarkerRadius / 2, marker.y + kMarkerRadius / 3);
        if (side > 0 || ColorDistance(seen, kMarkerColor) < ColorDistance(markerColor, kMarkerColor))
            markerColor = seen;
    }
    if (ColorDistance(markerColor, kMarkerColor) > kMarkerTolerance)
        return std::nullopt;

    constexpr int kLitTolerance = 105;
    std::uint32_t pattern = 0;
    for (int index = 0; index < kDashCount; ++index) {
        const Box dash = DashBox(index, width, height);
        const Color color = colorAt(dash.left + dash.width / 2, dash.top + dash.height / 2);
        // The first dash becomes the highest of the 24 bits, as in IsDashLit. On black, a lit dash
        // drawn at 0.9 is about 25 from white and an unlit one at 0.14 about 219, on either side
        // of the limit.
        pattern = pattern << 1 | (ColorDistance(color, 0xFFFFFFFF) < kLitTolerance ? 1 : 0);
    }
    const auto frameNumber = static_cast<std::uint16_t>(pattern >> 8);
    if (pattern != DashPattern(frameNumber))
        return std::nullopt;
    return ScreenReading{quarterTurns, frameNumber, markerColor};
}

} // namespace

Point MarkerCentre(float width, float height) {
    return {width * (width > height ? 0.425F : 0.86F), 86};
}

Box DashBox(int index, float width, float height) {
    const float pitch = width * (width > height ? 0.4F : 0.66F) / kDashCount;
    // Centres the row: dash 0 lies 11.5 pitches left of the middle and dash 23 as far right. An
    // upright screen 360 wide has a pitch of 237.6 / 24 = 9.9, which leaves 2.9 between dashes 7
    // wide.
    const float centre = width / 2 + pitch * (static_cast<float>(index) - (kDashCount - 1) / 2.F);
    return {centre - 3.5F, height - 17.5F, 7, 5};
}

bool IsDashLit(int index, std::uint16_t frameNumber) {
    return (DashPattern(frameNumber) >> (kDashCount - 1 - index) & 1) != 0;
}

Point TurnClockwise(Point fraction, int quarterTurns) {
    // One turn takes the top left corner (0, 0) to the top right (1, 0), and (0.86, 0.1) to (0.9,
    // 0.86).
    for (int turn = 0; turn < quarterTurns; ++turn)
        fraction = {1 - fraction.y, fraction.x};
    return fraction;
}

PixelView PixelView::TopDown(const void* pixels, int width, int height) {
    return {static_cast<const std::uint8_t*>(pixels), width, height, std::ptrdiff_t{width} * kBytesPerPixel};
}

PixelView PixelView::BottomUp(const void* pixels, int width, int height) {
    PixelView view = TopDown(pixels, width, height);
    // The top row is the last in memory, so the start moves there before the stride turns
    // negative. Crop and At then work unchanged.
    view.topLeft += view.stride * (height - 1);
    view.stride = -view.stride;
    return view;
}

PixelView PixelView::Crop(int left, int top, int cropWidth, int cropHeight) const {
    return {topLeft + top * stride + std::ptrdiff_t{left} * kBytesPerPixel, cropWidth, cropHeight, stride};
}

Color PixelView::At(int x, int y) const {
    Color color = 0;
    // Copied bytewise, since the caller's pixels need not be aligned for a Color.
    std::memcpy(&color, Crop(x, y, 1, 1).topLeft, sizeof color);
    return color | 0xFF000000;
}

std::optional<ScreenReading> ReadScreen(const PixelView& view) {
    // The size test also keeps ReadTurned from dividing by zero.
    for (int quarterTurns = 0; quarterTurns < 4 && view.width > 0 && view.height > 0; ++quarterTurns) {
        if (const auto reading = ReadTurned(view, quarterTurns))
            return reading;
    }
    return std::nullopt;
}

int ColorDistance(Color a, Color b) {
    const auto difference = [=](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
    };
    // The marker's 0xFF616A is 0, 158 and 149 away from white in red, green and blue, so its
    // distance is 158.
    return std::max({difference(0), difference(8), difference(16)});
}

} // namespace sim

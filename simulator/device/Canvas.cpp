/*
 * Draws anti-aliased shapes by writing straight into a bitmap's memory, and text into the same
 * bitmap through GDI. Apart from Clear, a shape hands Paint its bounds and a function that gives
 * the coverage at a point, for which Edge usually turns a distance into a share. Callers work in
 * units; Paint and Text add the origin and scale to pixels, while Clear takes no notice of the
 * origin. Later drawing covers earlier drawing.
 */
#include "device/Canvas.h"

#include "base/Encoding.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace sim {
namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float DistanceToSegment(Point point, Point from, Point to) {
    const Point run{to.x - from.x, to.y - from.y};
    const Point offset{point.x - from.x, point.y - from.y};
    // Clamping makes points beyond an end measure to that end, which is what rounds a stroke's
    // ends. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, clamped to 1, and so a distance
    // of 5. The ends must differ, since the squared length is the divisor.
    const float along = std::clamp((offset.x * run.x + offset.y * run.y) / (run.x * run.x + run.y * run.y), 0.F, 1.F);
    return Length(offset.x - along * run.x, offset.y - along * run.y);
}

Box Around(Point centre, float radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

} // namespace

Color Mix(Color from, Color to, float share) {
    // Two channels at a time, each in 16 bits of its own.
    constexpr Color kEveryOther = 0x00FF00FF;
    // The weight runs from 0 to 256, not 255, so a share of 1 gives exactly `to`. The share must
    // lie within 0 to 1, or 256 - weight wraps round.
    const auto weight = static_cast<Color>(share * 256);
    const auto mix = [weight](Color a, Color b) {
        // The added 0x80 in each half rounds to nearest. The largest sum, 255 * 256 + 128, still
        // fits in 16 bits, so no channel carries into its neighbour. Half way from 0 to 255 gives
        // 128.
        return ((a & kEveryOther) * (256 - weight) + (b & kEveryOther) * weight + 0x00800080) >> 8 & kEveryOther;
    };
    // Alpha and green are shifted down into the places of red and blue, mixed in the same way and
    // shifted back.
    return mix(from, to) | mix(from >> 8, to >> 8) << 8;
}

// The shorter side sets the scale in either orientation: 720 by 1280 and 1280 by 720 both have 2
// pixels to a unit.
Canvas::Canvas(int widthPx, int heightPx)
    : m_widthPx(widthPx),
      m_heightPx(heightPx),
      m_scale(static_cast<float>(std::min(widthPx, heightPx)) / kShortSide),
      m_dc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = widthPx;
    // A negative height makes the bitmap top-down, so that row 0 comes first in memory, as the
    // pixel arithmetic here expects.
    info.bmiHeader.biHeight = -heightPx;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap.reset(CreateDIBSection(m_dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_bitmap)
        throw std::bad_alloc();
    // Rows of 32-bit pixels need no padding, so a row starts at exactly row * width.
    m_pixels = {static_cast<Color*>(bits), static_cast<std::size_t>(widthPx) * heightPx};
    // The bitmap stays selected for the canvas's whole life. GDI does not delete a selected
    // bitmap, so m_dc is declared after m_bitmap and thus destroyed before it.
    SelectObject(m_dc.get(), m_bitmap.get());
    SetBkMode(m_dc.get(), TRANSPARENT);
}

float Canvas::Edge(float distance) const {
    // Coverage falls from 1 to 0 across one pixel centred on the edge, whatever the scale. At 2
    // pixels per unit, a point 0.1 units outside gets 0.5 - 0.2 = 0.3.
    return std::clamp(0.5F - distance * m_scale, 0.F, 1.F);
}

template <class Coverage>
void Canvas::Paint(Box bounds, Gradient fill, Coverage coverage) {
    // The margins keep the soft rim that reaches past the bounds, and the clamp cuts off what lies
    // outside the bitmap. At scale 2, a box from 10 to 15 units covers columns 19 to 31.
    const auto pixel = [this](float units, int margin, int limit) {
        return std::clamp(static_cast<int>(units * m_scale) + margin, 0, limit);
    };
    const int left = pixel(m_origin.x + bounds.left, -1, m_widthPx);
    const int right = pixel(m_origin.x + bounds.left + bounds.width, 2, m_widthPx);
    const int top = pixel(m_origin.y + bounds.top, -1, m_heightPx);
    const int bottom = pixel(m_origin.y + bounds.top + bounds.height, 2, m_heightPx);
    const float unitsPerPixel = 1 / m_scale;

    for (int row = top; row < bottom; ++row) {
        // Samples the pixel's centre and takes the origin off again, so coverage functions see the
        // same coordinates the caller used.
        const float y = (static_cast<float>(row) + 0.5F) * unitsPerPixel - m_origin.y;
        // The gradient runs only downwards, so one colour serves the whole row. The bounds need a
        // height above zero, as it is the divisor.
        const Color color = Mix(fill.top, fill.bottom, std::clamp((y - bounds.top) / bounds.height, 0.F, 1.F));
        const float opacity = static_cast<float>(color >> 24) / 255;
        Color* line = &m_pixels[static_cast<std::size_t>(row) * m_widthPx];
        for (int column = left; column < right; ++column) {
            const float x = (static_cast<float>(column) + 0.5F) * unitsPerPixel - m_origin.x;
            // The colour's own alpha and the coverage multiply; a full share overwrites the pixel
            // without mixing.
            if (const float share = opacity * coverage(Point{x, y}); share > 0)
                line[column] = share < 1 ? Mix(line[column], color, share) : color;
        }
    }
}

void Canvas::Clear(Gradient fill, float depth) {
    for (int row = 0; row < m_heightPx; ++row) {
        // Rows below `depth` keep the bottom colour, as the share stops at 1. At scale 2 and depth
        // 100, row 100 is half way. The fill's alpha is stored, not used for blending.
        std::ranges::fill(m_pixels.subspan(static_cast<std::size_t>(row) * m_widthPx, m_widthPx),
                          Mix(fill.top, fill.bottom, std::min(static_cast<float>(row) / m_scale / depth, 1.F)));
    }
}

void Canvas::RoundBox(Box box, float radius, Gradient fill) {
    const Point half{box.width / 2, box.height / 2};
    Paint(box, fill, [&](Point point) {
        // Folds the box into one quadrant and measures from the corner circle's centre: past it
        // both ways the distance is round, otherwise it is to the nearer side. In a 20 by 10 box
        // with radius 3, the middle gives -7 and -2, so -2 - 3 = -5, five units inside.
        const float x = std::abs(point.x - box.left - half.x) - half.x + radius;
        const float y = std::abs(point.y - box.top - half.y) - half.y + radius;
        return Edge((x > 0 && y > 0 ? Length(x, y) : std::max(x, y)) - radius);
    });
}

void Canvas::Disc(Point centre, float radius, Color color) {
    // With the radius at half the box's side, the straight parts vanish and a circle is left.
    RoundBox(Around(centre, radius), radius, color);
}

void Canvas::Ring(Point centre, float radius, float thickness, Color color) {
    Paint(Around(centre, radius + thickness), color, [&](Point point) {
        // `radius` is the middle of the band, which extends half the thickness to each side: 15
        // and 2.5 give 13.75 to 16.25.
        return Edge(std::abs(Length(point.x - centre.x, point.y - centre.y) - radius) - thickness / 2);
    });
}

void Canvas::Stroke(std::initializer_list<Point> points, float thickness, Color color) {
    const auto [left, right] = std::minmax(points, [](Point a, Point b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax(points, [](Point a, Point b) { return a.y < b.y; });
    const Box bounds{left.x - thickness, top.y - thickness, right.x - left.x + 2 * thickness,
                     bottom.y - top.y + 2 * thickness};
    Paint(bounds, color, [&](Point point) {
        // Taking the nearest segment paints each pixel once, so a translucent line does not darken
        // at its joints. At least two points are needed to form a segment.
        float nearest = kShortSide;
        for (const Point* to = points.begin() + 1; to < points.end(); ++to)
            nearest = std::min(nearest, DistanceToSegment(point, to[-1], *to));
        return Edge(nearest - thickness / 2);
    });
}

void Canvas::Glow(Point centre, float radius, Color color) {
    Paint(Around(centre, radius), color, [&](Point point) {
        // Squaring makes the light fall off faster: half way out, a quarter of the colour's
        // opacity is left.
        const float nearness = std::max(0.F, 1 - Length(point.x - centre.x, point.y - centre.y) / radius);
        return nearness * nearness;
    });
}

void Canvas::Below(const std::function<float(float x)>& curve, float highest, Gradient fill) {
    // The curve is worked out once per column, not per pixel. With the origin at zero, a pixel
    // centre leads back to its own column: at scale 2, column 5 has x 2.75, and 5.5 is cut to 5.
    std::vector<float> heights(m_widthPx + 1);
    for (std::size_t column = 0; column < heights.size(); ++column)
        heights[column] = curve(static_cast<float>(column) / m_scale);
    Paint({0, highest, Width(), Height() - highest}, fill,
          [&](Point point) { return Edge(heights[static_cast<std::size_t>(point.x * m_scale)] - point.y); });
}

void Canvas::Text(std::string_view text, Box box, const TextStyle& style) {
    const auto pixels = [this](float units) { return std::lround(units * m_scale); };
    // A negative height asks GDI for the size of the characters, not of the line cell with its
    // leading.
    const base::UniqueFont font(CreateFontW(-pixels(style.size), 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE,
                                            FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                            ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Microsoft YaHei"));
    // Declared after the font, so it is destroyed before the font is.
    const base::ScopedSelect selected(m_dc.get(), font.get());
    // Windows keeps red in the lowest byte, where Color has blue, so the channels are passed one
    // by one; alpha is dropped.
    SetTextColor(m_dc.get(), RGB(style.color >> 16 & 0xFF, style.color >> 8 & 0xFF, style.color & 0xFF));

    const Point corner{m_origin.x + box.left, m_origin.y + box.top};
    RECT rect{pixels(corner.x), pixels(corner.y), pixels(corner.x + box.width), pixels(corner.y + box.height)};
    const UINT align = style.align == TextStyle::Align::Centre ? DT_CENTER : DT_LEFT;
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as it
    // is instead of underlining the next letter.
    DrawTextW(m_dc.get(), U2W(text).c_str(), -1, &rect,
              align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS);
    // GDI may hold calls back in a batch. Flushing finishes the text before anything reads or
    // writes the pixels directly.
    GdiFlush();
}

} // namespace sim

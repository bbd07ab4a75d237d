// A bitmap with anti-aliased shapes and text, for the simulated phone's screen. One thread at a time.
#pragma once

#include "base/Handles.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace sim {

// 0xAARRGGBB
using Color = std::uint32_t;

constexpr Color WithAlpha(Color color, float opacity) {
    return (color & 0xFFFFFF) | static_cast<Color>(opacity * 255) << 24;
}

Color Mix(Color from, Color to, float share);

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Box {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// From the top of a shape to its bottom.
struct Gradient {
    Gradient(Color plain) : top(plain), bottom(plain) {}
    Gradient(Color from, Color to) : top(from), bottom(to) {}

    Color top;
    Color bottom;
};

struct TextStyle {
    enum class Align { Left, Centre };

    float size = 12;
    Color color = 0xFFFFFFFF; // Opaque.
    Align align = Align::Left;
    bool bold = false;
};

// Positions and lengths are in units, of which the shorter side has `kShortSide` whatever its pixels.
class Canvas {
public:
    static constexpr float kShortSide = 360;

    Canvas(int widthPx, int heightPx);

    float Width() const { return static_cast<float>(m_widthPx) / m_scale; }
    float Height() const { return static_cast<float>(m_heightPx) / m_scale; }
    // Top row first.
    std::span<Color> Pixels() { return m_pixels; }

    // Moves everything that is drawn from now on.
    void SetOrigin(Point origin) { m_origin = origin; }

    // Covers everything; the gradient ends at `depth`.
    void Clear(Gradient fill, float depth);
    void RoundBox(Box box, float radius, Gradient fill);
    void Disc(Point centre, float radius, Color color);
    void Ring(Point centre, float radius, float thickness, Color color);
    // A line through the points, with round ends and joints.
    void Stroke(std::initializer_list<Point> points, float thickness, Color color);
    // A disc that fades out towards its edge.
    void Glow(Point centre, float radius, Color color);
    // Fills from a curve down to the bottom edge; `highest` is the curve's smallest value.
    void Below(const std::function<float(float x)>& curve, float highest, Gradient fill);
    // One line, centred vertically and cut with an ellipsis.
    void Text(std::string_view text, Box box, const TextStyle& style);

private:
    // `coverage` gives 0 to 1 for a point within the bounds.
    template <class Coverage>
    void Paint(Box bounds, Gradient fill, Coverage coverage);
    // The coverage of a pixel whose centre lies `distance` outside of a shape's edge.
    float Edge(float distance) const;

    int m_widthPx;
    int m_heightPx;
    float m_scale; // Pixels per unit.
    Point m_origin;
    base::UniqueBitmap m_bitmap;
    base::UniqueMemoryDc m_dc;
    std::span<Color> m_pixels;
};

} // namespace sim

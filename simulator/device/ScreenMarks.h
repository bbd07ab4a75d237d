// The two marks by which a test checks a picture of the simulated phone's screen: a disc that says which way is up, and
// a row of dashes that spells the frame number. Pure functions.
#pragma once

#include "device/Canvas.h"

#include <optional>

namespace sim {

inline constexpr Color kMarkerColor = 0xFFFF616A;
inline constexpr float kMarkerRadius = 18;
inline constexpr int kDashCount = 24;

// In canvas units, on an upright screen of the given size.
Point MarkerCentre(float width, float height);
Box DashBox(int index, float width, float height);

bool IsDashLit(int index, std::uint16_t frameNumber);

// Where a point of an upright screen lies once the screen is turned clockwise. Both are fractions of the size.
Point TurnClockwise(Point fraction, int quarterTurns);

// 32-bit BGRA pixels that show the whole screen at any scale and nothing else.
struct PixelView {
    const std::uint8_t* topLeft = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // Bytes from a row to the one below it.

    static PixelView TopDown(const void* pixels, int width, int height);
    static PixelView BottomUp(const void* pixels, int width, int height);

    PixelView Crop(int left, int top, int cropWidth, int cropHeight) const;
    Color At(int x, int y) const;
};

struct ScreenReading {
    int quarterTurns = 0;          // Clockwise; 0 is upright.
    std::uint16_t frameNumber = 0; // From 1 for each connection.
    Color markerColor = 0;         // Close to `kMarkerColor` when the colours are true.
};

// Nothing when the marks are not found, as in a mirrored, cut or damaged picture.
std::optional<ScreenReading> ReadScreen(const PixelView& view);

// The largest difference in red, green or blue.
int ColorDistance(Color a, Color b);

} // namespace sim

// Maps a point on a shown picture to the device's screen. Pure.
#pragma once

namespace player {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

// `shown` is the picture of `frame`, turned counter-clockwise by `rotation` (0, 90, 180 or 270 degrees) and
// stretched. A point beside the picture counts as on its nearest edge.
Point RotatePoint(Point point, Size frame, Size shown, int rotation);

} // namespace player

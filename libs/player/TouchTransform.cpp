#include "player/TouchTransform.h"

#include <algorithm>

namespace player {
namespace {

float Share(int position, int length) {
    return static_cast<float>(std::clamp(position, 0, length - 1)) / static_cast<float>(length);
}

int Forwards(float share, int length) {
    return static_cast<int>(share * static_cast<float>(length));
}

int Backwards(float share, int length) {
    return static_cast<int>(static_cast<float>(length) - share * static_cast<float>(length));
}

} // namespace

Point RotatePoint(Point point, Size frame, Size shown, int rotation) {
    if (shown.IsEmpty())
        return {};
    const float across = Share(point.x, shown.width);
    const float down = Share(point.y, shown.height);
    switch (rotation) {
    case 90:
        return {Backwards(down, frame.width), Forwards(across, frame.height)};
    case 180:
        return {Backwards(across, frame.width), Backwards(down, frame.height)};
    case 270:
        return {Forwards(down, frame.width), Backwards(across, frame.height)};
    default:
        return {Forwards(across, frame.width), Forwards(down, frame.height)};
    }
}

} // namespace player

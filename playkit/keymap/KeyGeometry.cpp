#include "keymap/KeyGeometry.h"

#include <algorithm>

namespace playkit {
namespace {

struct Step {
    int dx;
    int dy;
};

Step StepOf(PadPush push) {
    switch (push) {
    case PadPush::Left:
        return {-1, 0};
    case PadPush::Right:
        return {1, 0};
    case PadPush::Up:
        return {0, -1};
    case PadPush::Down:
        return {0, 1};
    case PadPush::UpLeft:
        return {-1, -1};
    case PadPush::UpRight:
        return {1, -1};
    case PadPush::LeftDown:
        return {-1, 1};
    case PadPush::DownRight:
        return {1, 1};
    case PadPush::None:
        break;
    }
    return {0, 0};
}

// A quarter turn, as the picture makes it between the orientation of the save and now.
Step Turned(Step step, bool savedLandscape, bool landscapeNow) {
    if (savedLandscape == landscapeNow)
        return step;
    return landscapeNow ? Step{step.dy, -step.dx} : Step{-step.dy, step.dx};
}

} // namespace

player::Point PermilleToPicture(player::Point permille, player::Size picture, bool landscape) {
    const int w = picture.width;
    const int h = picture.height;
    if (landscape)
        return {w * permille.x / kPermille, h * permille.y / kPermille};
    return {w - w * permille.y / kPermille, h * permille.x / kPermille};
}

player::Point PictureToPermille(player::Point onPicture, player::Size picture, bool landscape) {
    if (picture.IsEmpty())
        return {};
    const int w = picture.width;
    const int h = picture.height;
    const player::Point permille = landscape
                                       ? player::Point{onPicture.x * kPermille / w, onPicture.y * kPermille / h}
                                       : player::Point{onPicture.y * kPermille / h, (w - onPicture.x) * kPermille / w};
    return {std::clamp(permille.x, 0, kPermille), std::clamp(permille.y, 0, kPermille)};
}

PadDirection ShownDirection(PadDirection saved, bool savedLandscape, bool landscapeNow) {
    const Step step = Turned(StepOf(static_cast<PadPush>(saved)), savedLandscape, landscapeNow);
    if (step.dx != 0)
        return step.dx < 0 ? PadDirection::Left : PadDirection::Right;
    if (step.dy != 0)
        return step.dy < 0 ? PadDirection::Up : PadDirection::Down;
    return PadDirection::None;
}

player::Point PadTouchPoint(player::Point centre, int reach, PadPush push, bool savedLandscape, bool landscapeNow,
                            player::Size picture) {
    const Step step = Turned(StepOf(push), savedLandscape, landscapeNow);
    return {std::clamp(centre.x + step.dx * reach, 0, picture.width),
            std::clamp(centre.y + step.dy * reach, 0, picture.height)};
}

} // namespace playkit

/*
 * Works out window sizes and picture rectangles from an orientation; nothing is stored between
 * calls.
 */
#include "window/PlayGeometry.h"

namespace playkit {

SIZE MinimumSize(ScreenDirect direct) {
    return direct == ScreenDirect::Landscape ? SIZE{399, 244} : SIZE{244, 399};
}

RECT DefaultWindowRect(ScreenDirect direct, const RECT& workArea, ui::CDPI dpi) {
    constexpr int kSpareHeight = 20;
    SIZE size = dpi.Scale(direct == ScreenDirect::Landscape ? SIZE{664, 424} : SIZE{384, 704});
    // Compared after scaling: at 200 % the portrait height of 1408 exceeds a work area of 1040 and
    // becomes 1020, while the width stays 768.
    if (size.cy > ui::Height(workArea))
        size.cy = ui::Height(workArea) - kSpareHeight;
    return ui::CenteredIn(workArea, size);
}

RECT FullScreenPicture(const RECT& screen, ScreenDirect direct) {
    const int width = ui::Width(screen);
    const int height = ui::Height(screen);
    // On 1920 by 1200, landscape gives 1920 by 1080 and portrait 675 by 1200.
    return ui::CenteredIn(screen, direct == ScreenDirect::Landscape ? SIZE{width, std::min(height, width * 9 / 16)}
                                                                    : SIZE{std::min(width, height * 9 / 16), height});
}

int PictureRotation(ScreenDirect direct, int deviceRotation) {
    if (direct == ScreenDirect::Landscape)
        return deviceRotation == 3 ? 270 : 90;
    return deviceRotation == 2 ? 180 : 0;
}

} // namespace playkit

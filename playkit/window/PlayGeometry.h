// The arithmetic of a play window's rectangles. Pure.
#pragma once

#include "model/PlayState.h"
#include "uikit/Dpi.h"

namespace playkit {

// Unscaled.
SIZE MinimumSize(ScreenDirect direct);

// In the middle of the work area, and no higher than it allows.
RECT DefaultWindowRect(ScreenDirect direct, const RECT& workArea, ui::CDPI dpi);

// The 16:9 or 9:16 band that the picture fills in full screen.
RECT FullScreenPicture(const RECT& screen, ScreenDirect direct);

// How far to turn the device's portrait frame, in degrees counter-clockwise. `deviceRotation` is 0 to 3.
int PictureRotation(ScreenDirect direct, int deviceRotation);

} // namespace playkit

// Where mapped keys lie on the picture, in each orientation of the window. Pure.
#pragma once

#include "keymap/KeyDataManager.h"

namespace playkit {

inline constexpr int kPermille = 1000;

// Between thousandths in landscape terms and pixels of a picture of that size.
player::Point PermilleToPicture(player::Point permille, player::Size picture, bool landscape);
player::Point PictureToPermille(player::Point onPicture, player::Size picture, bool landscape);

// Which way a pad's direction points on the screen now.
PadDirection ShownDirection(PadDirection saved, bool savedLandscape, bool landscapeNow);

// The touch of a pad that is pushed: `reach` pixels from its centre, turned with the window, kept on the picture.
player::Point PadTouchPoint(player::Point centre, int reach, PadPush push, bool savedLandscape, bool landscapeNow,
                            player::Size picture);

} // namespace playkit

// Where and how the device's picture is painted. Drawing and touches both go by this. A plain value.
#pragma once

#include "player/TouchTransform.h"

namespace playkit {

struct VideoView {
    player::Point origin; // in the window's client area, in device pixels
    player::Size shown;
    player::Size frame; // always portrait; empty while there is no picture
    int rotation = 0;   // degrees counter-clockwise from the frame to what is shown

    bool operator==(const VideoView&) const = default;
};

} // namespace playkit

// Turns and scales a decoded picture to exactly the size at which it is shown, converting no more rows to BGRA than
// are shown, so that painting is a plain copy. One thread at a time.
#pragma once

#include "player/TouchTransform.h"
#include "stream/VideoDisplay.h"

#include <vector>

namespace playkit {

class PictureScaler {
public:
    // `rotation` is in degrees counter-clockwise. Neither the picture nor `shown` may be empty. `into` gets
    // `shown.width` pixels a row, the top row first.
    void Render(const YuvPicture& picture, player::Size shown, int rotation, std::vector<std::uint32_t>& into);

private:
    // Kept between frames, so that playing allocates nothing.
    std::vector<std::uint8_t> m_halved;
    std::vector<std::uint8_t> m_bandPlanes;
    std::vector<std::uint32_t> m_band;
    std::vector<std::uint32_t> m_upright;
};

} // namespace playkit

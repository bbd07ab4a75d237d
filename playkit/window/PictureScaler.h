// Turns and scales a frame to exactly the size at which it is shown, so that painting is a plain copy.
// One thread at a time.
#pragma once

#include "player/TouchTransform.h"
#include "stream/VideoDisplayWinBase.h"

namespace playkit {

class PictureScaler {
public:
    // `rotation` is in degrees counter-clockwise. Neither the frame nor `shown` may be empty.
    void Render(const FrameBuffer& frame, player::Size shown, int rotation);

    // Of the last rendering, the top row first.
    std::span<const std::uint32_t> Pixels() const { return m_result; }

private:
    // Kept between frames, so that playing allocates nothing.
    std::vector<std::uint32_t> m_halved;
    std::vector<std::uint32_t> m_between;
    std::vector<std::uint32_t> m_result;
};

} // namespace playkit

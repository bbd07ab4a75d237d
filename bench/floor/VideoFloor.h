// The least that showing a stream can cost on this machine, which the video rows are measured against.
#pragma once

#include "stream/wire/Messages.h"

#include <span>

namespace bench {

// The median time for one frame of a bare loop: decode, convert, scale to 450 x 800 and blit into a window; the median
// of three passes over the frames. The frames are H.264 and begin with a key frame.
double FloorFrameMs(std::span<const wire::VideoFrame> frames);

// The median time for one frame of one such pass, from a fresh decoder.
double FloorPassMs(std::span<const wire::VideoFrame> frames);

} // namespace bench

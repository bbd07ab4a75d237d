// Turns the pictures of a recording, which come when they come, into frames at a steady rate: a frame repeats the
// last picture until a newer one is due, and of several pictures that fall into one frame only the oldest is kept.
// Not locked: its writer holds it under a lock.
#pragma once

#include "recorder/Picture.h"

#include <deque>

namespace playkit {

class FramePacer {
public:
    // Beyond this many waiting pictures the oldest are dropped, so that a slow encoder cannot eat the memory.
    static constexpr size_t kMaxWaiting = 64;

    void Push(SharedPicture picture);
    // The picture for the frame after the one at `positionMs`; null when the next frame must wait for a newer picture.
    SharedPicture Next(std::int64_t positionMs);

    size_t Waiting() const { return m_waiting.size(); }

private:
    std::deque<SharedPicture> m_waiting;
    SharedPicture m_last;
};

} // namespace playkit

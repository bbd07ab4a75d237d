// Turns the pictures of a recording, which come when they come, into frames at a steady rate: a frame repeats the
// last picture until a newer one is due, and of several pictures that fall into one frame only the oldest is kept.
// Not locked: its writer holds it under a lock.
#pragma once

#include "recorder/Picture.h"

#include <deque>
#include <optional>

namespace playkit {

class FramePacer {
public:
    // Beyond this many waiting pictures (a second of them) the oldest are dropped, so that a slow encoder cannot eat
    // the memory.
    static constexpr size_t kMaxWaiting = 10;
    // Once the recording ends, this many frames at most (a fifth of a second) are still given, so that an encoder
    // that has fallen behind cannot keep the user waiting for the file.
    static constexpr size_t kFramesAfterFinish = 3;

    void Push(SharedPicture picture);
    // The picture for the frame after the one at `positionMs`; null when the next frame must wait for a newer picture,
    // and for good once the frames after `Finish` are given.
    SharedPicture Next(std::int64_t positionMs);
    void Finish() { m_framesLeft = kFramesAfterFinish; }

    size_t Waiting() const { return m_waiting.size(); }

private:
    SharedPicture Pace(std::int64_t positionMs);

    std::deque<SharedPicture> m_waiting;
    SharedPicture m_last;
    std::optional<size_t> m_framesLeft;
};

} // namespace playkit

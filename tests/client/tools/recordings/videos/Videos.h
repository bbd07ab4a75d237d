// Video files for the player's tests and figures: recordings as the play windows write them, and files that the
// player must refuse. Any thread.
#pragma once

#include <cstdint>
#include <string>

namespace test {

// The grey level, in luma, of a picture that a recording was made of: each has its own, so that a frame of the video
// tells which picture it shows.
std::uint8_t LumaOfPicture(int picture);
// The picture whose level is nearest.
int PictureOfLuma(int luma);
// The writer holds each picture until the next one comes: the frames show each a frame late, the first one twice.
inline int PictureOfFrame(int frame) {
    return frame > 0 ? frame - 1 : 0;
}

// A recording of that many pictures and frames at the recorder's rate, written by the recorder's own writer. A busy
// one has squares of other greys all over it, at new places in each picture, as a busy screen changes.
[[nodiscard]] bool WriteRecording(const std::string& path, int width, int height, int frames, bool busy = false);
// An MP4 with one AAC stream of a second of silence and no video.
[[nodiscard]] bool WriteAudioOnly(const std::string& path);
// An MP4 whose one video stream claims MPEG-4 part 2 at that size and holds a few packets of nonsense.
[[nodiscard]] bool WriteMpeg4Part2(const std::string& path, int width, int height);

} // namespace test

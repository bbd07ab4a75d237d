// Decodes what a phone receives from the PC's camera and microphone, as the phone would. Any thread.
#pragma once

#include <string_view>

namespace test {

struct DecodedVideo {
    int pictures = 0;
    // Of the last picture.
    int width = 0;
    int height = 0;
    int errors = 0;
};

// An H.264 stream with start codes.
DecodedVideo DecodeH264(std::string_view stream);

struct DecodedAudio {
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    long samplesPerChannel = 0;
    // The largest magnitude of any sample, from 0 to 1.
    float peak = 0;
    int errors = 0;
};

// AAC frames with ADTS headers.
DecodedAudio DecodeAac(std::string_view stream);

} // namespace test

// What one camera frame and one block of sound cost on the capture threads. A block holds 128 ms of sound.
#include "bench/Bench.h"
#include "camera/FramePipeline.h"
#include "camera/H264Encoder.h"
#include "microphone/AacEncoder.h"

namespace {

camera::RgbFrame Frame(int width, int height) {
    camera::RgbFrame frame{width, height, std::vector<std::uint8_t>(camera::RgbFrame::StrideOf(width) * height)};
    for (std::size_t i = 0; i < frame.bytes.size(); ++i)
        frame.bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
    return frame;
}

double PictureMs(int width, int height) {
    const camera::RgbFrame frame = Frame(width, height);
    return bench::MedianMs(30, [&] {
        bench::Require(camera::MakeDevicePicture(frame, {640, 480}, camera::kClockwiseSelector).has_value(),
                       "a picture");
    });
}

const bench::Measurement kCamera({{"camera_picture_from_720p_ms", "ms", bench::AtMost(15)},
                                  {"camera_picture_enlarged_from_480p_ms", "ms", bench::AtMost(40)},
                                  {"camera_encode_480p_ms", "ms", bench::AtMost(20)}},
                                 [] {
                                     const auto picture = camera::MakeDevicePicture(Frame(1280, 720), {640, 480}, 0);
                                     const auto encoder = camera::H264Encoder::Open(640, 480);
                                     bench::Require(picture && encoder, "an encoder");
                                     const double encodeMs = bench::MedianMs(60, [&] {
                                         bench::Require(encoder->Encode(picture->picture).has_value(), "output");
                                     });
                                     return std::vector{PictureMs(1280, 720), PictureMs(640, 480), encodeMs};
                                 });

const bench::Measurement kMicrophone({{"microphone_encode_block_ms", "ms", bench::AtMost(10)}}, [] {
    const auto encoder = microphone::AacEncoder::Open();
    bench::Require(encoder != nullptr, "an encoder");
    std::vector<std::uint8_t> block(encoder->BlockBytes());
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 13 % 256);
    return std::vector{bench::MedianMs(100, [&] { encoder->Encode(block); })};
});

} // namespace

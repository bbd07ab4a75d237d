// Encodes a simulated phone's frames as H.264 without delay. One thread at a time.
#pragma once

#include "device/Canvas.h"
#include "stream/wire/Messages.h"

#include <memory>

struct x264_t;

namespace sim {

class VideoEncoder {
public:
    // The size must be even. The bit rate is a ceiling, which a still screen does not reach.
    explicit VideoEncoder(const wire::VideoRequest& request);

    // `pixels` has the top row first. The result holds no data when the encoder failed.
    wire::VideoFrame Encode(std::span<const Color> pixels, bool keyFrame);

private:
    int m_width;
    int m_height;
    std::int64_t m_frames = 0;
    wire::Bytes m_planes;
    std::unique_ptr<x264_t, void (*)(x264_t*)> m_encoder;
};

} // namespace sim

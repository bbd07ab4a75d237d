// Encodes the pictures of a recording as H.264: with a hardware encoder when one opens, else in software. Used by the
// writer's thread alone.
#pragma once

#include "base/Owned.h"
#include "recorder/Picture.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <functional>

namespace playkit {

class VideoEncoder {
public:
    static constexpr int kFrameRate = 15;

    VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // False when no encoder opens. `globalHeader`: the container keeps the stream's parameters apart.
    [[nodiscard]] bool Open(int width, int height, bool globalHeader);
    const AVCodecContext& Context() const { return *m_context; }

    // Each packet that the encoder has ready goes to `write`, which says whether it could be kept. A null picture
    // drains the encoder. `frameIndex` counts frames from 0. False on an error of either.
    using PacketSink = std::function<bool(AVPacket& packet)>;
    [[nodiscard]] bool Encode(const Picture* picture, std::int64_t frameIndex, const PacketSink& write);

private:
    bool TryOpen(const AVCodec* codec, bool globalHeader, int threads);

    base::Owned<AVCodecContext, avcodec_free_context> m_context;
    base::Owned<AVFrame, av_frame_free> m_frame;
    base::Owned<AVPacket, av_packet_free> m_packet;
    int m_width = 0;
    int m_height = 0;
};

} // namespace playkit

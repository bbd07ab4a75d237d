// Decodes the frames of one connection without delay. One thread at a time.
#pragma once

#include "base/Owned.h"
#include "stream/VideoDisplay.h"
#include "stream/wire/Messages.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <functional>

namespace stream {

class VideoDecoder {
public:
    enum class Result {
        Ok,            // also for a frame that is skipped while a key frame is awaited
        NeedsKeyFrame, // given once for each loss
        Unsupported    // too large, or not 8-bit 4:2:0
    };

    VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // A damaged picture is never shown.
    Result Decode(const wire::VideoFrame& frame, const std::function<void(const YuvPicture&)>& show);

private:
    enum class Sync { Fresh, AwaitingKeyFrame, InStep };

    static AVPixelFormat ChooseFormat(AVCodecContext* context, const AVPixelFormat* offered);

    bool Open(wire::VideoCodec codec);
    bool Feed(const wire::Bytes& data, const std::function<void(const YuvPicture&)>& show);

    base::Owned<AVCodecContext, avcodec_free_context> m_context;
    base::Owned<AVPacket, av_packet_free> m_packet;
    base::Owned<AVFrame, av_frame_free> m_picture;
    wire::VideoCodec m_codec{};
    Sync m_sync = Sync::Fresh;
    bool m_unsupported = false;
};

} // namespace stream

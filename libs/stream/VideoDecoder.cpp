/*
 * Feeds H.264 or H.265 frames to FFmpeg and hands the resulting pictures to a callback before
 * `Decode` returns. A decoder is opened when a frame's codec differs from the current one.
 * `m_sync` follows whether the decoder has the pictures that the next frame builds on: after a
 * failure, frames are skipped until a key frame decodes.
 */
#include "stream/VideoDecoder.h"

#include <algorithm>
#include <mutex>

namespace stream {
namespace {

// A reference of its own to the decoder's picture, whose buffers the decoder never writes again.
std::shared_ptr<const void> Keep(const AVFrame& frame) {
    // The clone shares the reference-counted buffers, so no pixels are copied. If it fails, the
    // picture has no keeper and is valid only during the call.
    AVFrame* const copy = av_frame_clone(&frame);
    if (!copy)
        return nullptr;
    return std::shared_ptr<const AVFrame>(copy, [](const AVFrame* kept) {
        AVFrame* freed = const_cast<AVFrame*>(kept);
        av_frame_free(&freed);
    });
}

YuvPicture Describe(const AVFrame& frame) {
    // A stream that does not name BT.709 is taken for BT.601, even if it names no matrix at all.
    return {.width = frame.width,
            .height = frame.height,
            .planes = {frame.data[0], frame.data[1], frame.data[2]},
            .strides = {frame.linesize[0], frame.linesize[1], frame.linesize[2]},
            .matrix = frame.colorspace == AVCOL_SPC_BT709 ? YuvPicture::Matrix::Bt709 : YuvPicture::Matrix::Bt601,
            .fullRange = frame.color_range == AVCOL_RANGE_JPEG,
            .keeper = Keep(frame)};
}

} // namespace

VideoDecoder::VideoDecoder() : m_packet(av_packet_alloc()), m_picture(av_frame_alloc()) {
    // FFmpeg's log level holds for the whole process, so the first decoder sets it for all.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
}

// The decoder asks this before it allocates anything for a new size, which makes it the place to refuse one.
AVPixelFormat VideoDecoder::ChooseFormat(AVCodecContext* context, const AVPixelFormat* offered) {
    if (std::max(context->coded_width, context->coded_height) <= wire::kMaxPictureSide) {
        for (; *offered != AV_PIX_FMT_NONE; ++offered) {
            if (*offered == AV_PIX_FMT_YUV420P || *offered == AV_PIX_FMT_YUVJ420P)
                return *offered;
        }
    }
    // The static callback finds its decoder through `opaque`. The flag lets `Decode` tell a
    // refused format from a damaged frame, since `Feed` merely fails for both.
    static_cast<VideoDecoder*>(context->opaque)->m_unsupported = true;
    return AV_PIX_FMT_NONE;
}

bool VideoDecoder::Open(wire::VideoCodec codec) {
    m_codec = codec;
    // Unlike `AwaitingKeyFrame`, this state lets a first frame that is no key frame through to the
    // request for one.
    m_sync = Sync::Fresh;
    m_context.reset(avcodec_alloc_context3(
        avcodec_find_decoder(codec == wire::VideoCodec::H265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264)));
    if (!m_context || !m_packet || !m_picture)
        return false;
    // Frame threads would each hold a picture back.
    m_context->thread_count = 1;
    m_context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // Makes FFmpeg report damage as an error instead of carrying on with it, which `Decode` relies
    // on to notice a loss.
    m_context->err_recognition |= AV_EF_EXPLODE;
    m_context->opaque = this;
    m_context->get_format = ChooseFormat;
    return avcodec_open2(m_context.get(), nullptr, nullptr) == 0;
}

VideoDecoder::Result VideoDecoder::Decode(const wire::VideoFrame& frame,
                                          const std::function<void(const YuvPicture&)>& show) {
    if (frame.codec != m_codec && !Open(frame.codec))
        return Result::Unsupported;
    if (m_sync == Sync::AwaitingKeyFrame && !frame.keyFrame)
        return Result::Ok;

    // If a fresh decoder gets two delta frames and then a key frame, the first is not fed and
    // gives `NeedsKeyFrame`, the second is skipped above with `Ok`, and the key frame is fed and
    // restores `InStep`.
    const bool decoded = (m_sync == Sync::InStep || frame.keyFrame) && Feed(frame.data, show);
    if (m_unsupported)
        return Result::Unsupported;
    if (decoded) {
        m_sync = Sync::InStep;
        return Result::Ok;
    }
    // Drops the reference pictures and whatever is still buffered, so that nothing from before the
    // loss reaches the next key frame.
    avcodec_flush_buffers(m_context.get());
    m_sync = Sync::AwaitingKeyFrame;
    return Result::NeedsKeyFrame;
}

bool VideoDecoder::Feed(const wire::Bytes& data, const std::function<void(const YuvPicture&)>& show) {
    // The decoder reads a little past the end, so it gets a padded copy.
    av_packet_unref(m_packet.get());
    if (av_new_packet(m_packet.get(), static_cast<int>(data.size())) != 0)
        return false;
    std::ranges::copy(data, m_packet->data);

    int status = avcodec_send_packet(m_context.get(), m_packet.get());
    while (status == 0 && (status = avcodec_receive_frame(m_context.get(), m_picture.get())) == 0) {
        if (m_picture->decode_error_flags != 0 || (m_picture->flags & AV_FRAME_FLAG_CORRUPT))
            return false;
        show(Describe(*m_picture));
    }
    // `EAGAIN` means that the decoder has given all it has and wants more input, the normal end of
    // the loop even when no picture came out.
    return status == AVERROR(EAGAIN);
}

} // namespace stream

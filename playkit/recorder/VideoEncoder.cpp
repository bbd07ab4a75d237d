/*
 * Turns pictures into H.264 packets with libavcodec. `Open` tries encoders in turn until one
 * accepts the settings; `Encode` then copies a picture into a frame, sends it and hands over
 * whatever packets are ready. A last call with a null picture brings out what the encoder still
 * holds, after which it takes no more frames.
 */
#include "recorder/VideoEncoder.h"

#include "base/Log.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <mutex>

namespace playkit {
namespace {

constexpr std::int64_t kBitRate = 450000;
// In frames: 2 * 15 = 30, a key frame at least every two seconds, which bounds how far a player
// must decode after a seek.
constexpr int kKeyFrameInterval = 2 * VideoEncoder::kFrameRate;
constexpr int kMinQuantiser = 28;
constexpr int kMaxQuantiser = 38;
constexpr int kSoftwareThreads = 8;

// Hardware encoders need a driver that most machines lack, so each is only tried.
constexpr const char* kHardwareEncoders[] = {"h264_nvenc", "h264_qsv"};

std::string ErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

} // namespace

// Either allocation may give null; `TryOpen` checks for it.
VideoEncoder::VideoEncoder() : m_frame(av_frame_alloc()), m_packet(av_packet_alloc()) {
    // The library would write to the console.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
}

// The first encoder that opens is used. Zero threads leaves the number to the library.
bool VideoEncoder::Open(int width, int height, bool globalHeader) {
    m_width = width;
    m_height = height;
    for (const char* name : kHardwareEncoders) {
        if (const AVCodec* codec = avcodec_find_encoder_by_name(name); codec && TryOpen(codec, globalHeader, 0))
            return true;
    }
    const AVCodec* software = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!software) {
        TS_LOG_ERROR("no H.264 encoder");
        return false;
    }
    return TryOpen(software, globalHeader, kSoftwareThreads);
}

// Each try gets a new context, because the private options belong to one codec. After a failure
// the context is null again: `Encode` then returns false, and `Context` must not be called.
bool VideoEncoder::TryOpen(const AVCodec* codec, bool globalHeader, int threads) {
    m_context.reset(avcodec_alloc_context3(codec));
    if (!m_context || !m_frame || !m_packet)
        return false;
    AVCodecContext& context = *m_context;
    context.codec_type = AVMEDIA_TYPE_VIDEO;
    context.pix_fmt = AV_PIX_FMT_YUV420P;
    context.width = m_width;
    context.height = m_height;
    // One tick is one frame, so a frame's index serves as its timestamp.
    context.time_base = {1, kFrameRate};
    context.framerate = {kFrameRate, 1};
    context.bit_rate = kBitRate;
    context.gop_size = kKeyFrameInterval;
    // Without B-frames the packets come out in the order of the pictures.
    context.max_b_frames = 0;
    context.qmin = kMinQuantiser;
    context.qmax = kMaxQuantiser;
    context.thread_count = threads;
    if (globalHeader)
        context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The results of these calls are ignored: an encoder that lacks an option, or refuses its
    // value, keeps its default, so one list serves all of them.
    av_opt_set(context.priv_data, "crf", "31.000", AV_OPT_SEARCH_CHILDREN);
    // Screen content is flat and moves little: a fast preset costs little of the picture, and keeps the encoder well
    // ahead of the frames on a slow machine, so that a stop has nothing to catch up on.
    av_opt_set(context.priv_data, "preset", "veryfast", 0);
    av_opt_set(context.priv_data, "tune", "zerolatency", 0);
    av_opt_set(context.priv_data, "profile", "main", 0);

    if (const int result = avcodec_open2(m_context.get(), codec, nullptr); result < 0) {
        TS_LOG_ERROR("Could not open codec %s: %s", codec->name, ErrorText(result).c_str());
        m_context.reset();
        return false;
    }
    TS_LOG_INFO("open codec %s succeed! %d %d", codec->name, m_width, m_height);
    return true;
}

// The picture must have the size given to `Open`, as the copy reads that many rows and columns.
bool VideoEncoder::Encode(const Picture* picture, std::int64_t frameIndex, const PacketSink& write) {
    if (!m_context)
        return false;
    int result = 0;
    if (picture) {
        // The encoder may still hold a reference to the last frame's buffer, so each picture gets
        // a new one. Format and size must be set before it is allocated.
        av_frame_unref(m_frame.get());
        m_frame->format = AV_PIX_FMT_YUV420P;
        m_frame->width = m_width;
        m_frame->height = m_height;
        if ((result = av_frame_get_buffer(m_frame.get(), 0)) < 0)
            return false;
        const std::uint8_t* planes[] = {picture->Y(), picture->U(), picture->V()};
        const int strides[] = {picture->width, picture->ChromaStride(), picture->ChromaStride()};
        // Copies row by row, because the frame's rows may be padded while the picture's are not: a
        // width of 1280 has strides of 1280, 640 and 640.
        av_image_copy(m_frame->data, m_frame->linesize, planes, strides, AV_PIX_FMT_YUV420P, m_width, m_height);
        m_frame->pts = frameIndex;
        result = avcodec_send_frame(m_context.get(), m_frame.get());
    } else {
        result = avcodec_send_frame(m_context.get(), nullptr);
    }
    if (result < 0) {
        TS_LOG_ERROR("Error sending a frame for encoding! (%s)", ErrorText(result).c_str());
        return false;
    }
    // One frame may yield no packet or several. All are taken, or the encoder could refuse the
    // next frame.
    while ((result = avcodec_receive_packet(m_context.get(), m_packet.get())) == 0) {
        const bool kept = write(*m_packet);
        av_packet_unref(m_packet.get());
        if (!kept)
            return false;
    }
    // EAGAIN means that it wants another frame, EOF that it is fully drained; anything else is an
    // error.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF;
}

} // namespace playkit

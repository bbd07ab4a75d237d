#include "microphone/AacEncoder.h"

#include "base/Log.h"
#include "base/Owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <mutex>

namespace microphone {
namespace {

constexpr int kBitRatePerChannel = 48'000;
constexpr int kLowComplexity = 1; // the object type less one
constexpr std::size_t kHeaderSize = 7;

int SampleRateIndex(int sampleRate) {
    constexpr int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    const auto found = std::ranges::find(kRates, sampleRate);
    return found == std::end(kRates) ? 15 : static_cast<int>(found - std::begin(kRates));
}

} // namespace

std::array<std::uint8_t, 7> AdtsHeader(std::size_t payloadSize, int sampleRate, int channels) {
    const std::size_t length = payloadSize + kHeaderSize;
    const int rate = SampleRateIndex(sampleRate);
    return {0xFF,
            0xF1, // MPEG-4, no checksum
            static_cast<std::uint8_t>(kLowComplexity << 6 | rate << 2 | channels >> 2),
            static_cast<std::uint8_t>((channels & 3) << 6 | (length >> 11 & 3)),
            static_cast<std::uint8_t>(length >> 3 & 0xFF),
            static_cast<std::uint8_t>((length & 7) << 5 | 0x1F), // then the buffer fullness, 0x7FF: variable
            0xFC};
}

std::unique_ptr<AacEncoder> AacEncoder::Open() {
    // The library would write its notes to a console that the program does not have; failures are logged here.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    const AVCodec* const codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    Context context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context)
        return nullptr;
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = kSampleRate;
    av_channel_layout_default(&context->ch_layout, kChannels);
    context->bit_rate = static_cast<std::int64_t>(kBitRatePerChannel) * kChannels;
    context->profile = FF_PROFILE_AAC_LOW;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        TS_LOG_ERROR("the sound encoder did not open");
        return nullptr;
    }
    return std::make_unique<AacEncoder>(std::move(context));
}

void AacEncoder::Close::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}

std::size_t AacEncoder::BlockBytes() const {
    return static_cast<std::size_t>(m_context->frame_size) * kChannels * kBytesPerSample;
}

std::vector<std::string> AacEncoder::Encode(std::span<const std::uint8_t> block) {
    if (block.size() != BlockBytes())
        return {};
    base::Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    frame->nb_samples = m_context->frame_size;
    frame->format = m_context->sample_fmt;
    frame->sample_rate = m_context->sample_rate;
    if (av_channel_layout_copy(&frame->ch_layout, &m_context->ch_layout) < 0 || av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    // Interleaved little-endian integers to one plane of floats per channel.
    for (int i = 0; i < frame->nb_samples; ++i) {
        for (int channel = 0; channel < kChannels; ++channel) {
            const std::size_t at = (static_cast<std::size_t>(i) * kChannels + channel) * kBytesPerSample;
            const auto sample = static_cast<std::int16_t>(block[at] | block[at + 1] << 8);
            reinterpret_cast<float*>(frame->data[channel])[i] = static_cast<float>(sample) / 32768.F;
        }
    }
    frame->pts = m_samples;
    m_samples += frame->nb_samples;

    std::vector<std::string> frames;
    if (avcodec_send_frame(m_context.get(), frame.get()) < 0)
        return frames;
    base::Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (avcodec_receive_packet(m_context.get(), packet.get()) == 0) {
        const auto header = AdtsHeader(packet->size, kSampleRate, kChannels);
        std::string& out = frames.emplace_back(header.begin(), header.end());
        out.append(reinterpret_cast<const char*>(packet->data), packet->size);
        av_packet_unref(packet.get());
    }
    return frames;
}

} // namespace microphone

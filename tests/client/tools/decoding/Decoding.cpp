#include "decoding/Decoding.h"

#include "base/Owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cmath>
#include <functional>

namespace test {
namespace {

void FreeContext(AVCodecContext* context) {
    avcodec_free_context(&context);
}

using OnFrame = std::function<void(const AVFrame&)>;

// Splits the stream with the codec's parser and decodes every unit; returns the number of failures.
int Decode(AVCodecID id, std::string_view stream, const OnFrame& onFrame) {
    const AVCodec* const codec = avcodec_find_decoder(id);
    base::Owned<AVCodecContext, FreeContext> context(avcodec_alloc_context3(codec));
    base::Owned<AVCodecParserContext, av_parser_close> parser(av_parser_init(id));
    if (!context || !parser || avcodec_open2(context.get(), codec, nullptr) < 0)
        return 1;
    base::Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    base::Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    int errors = 0;
    const auto send = [&](AVPacket* unit) {
        if (avcodec_send_packet(context.get(), unit) < 0)
            ++errors;
        while (avcodec_receive_frame(context.get(), frame.get()) == 0)
            onFrame(*frame);
    };

    const auto* data = reinterpret_cast<const std::uint8_t*>(stream.data());
    int left = static_cast<int>(stream.size());
    // Once more with nothing, which gives the parser's last unit.
    for (bool flushed = false; !flushed;) {
        flushed = left == 0;
        std::uint8_t* unit = nullptr;
        int unitSize = 0;
        const int used = av_parser_parse2(parser.get(), context.get(), &unit, &unitSize, data, left, AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        data += used;
        left -= used;
        if (unitSize > 0) {
            packet->data = unit;
            packet->size = unitSize;
            send(packet.get());
        }
    }
    send(nullptr);
    return errors;
}

} // namespace

DecodedVideo DecodeH264(std::string_view stream) {
    DecodedVideo video;
    video.errors = Decode(AV_CODEC_ID_H264, stream, [&](const AVFrame& frame) {
        ++video.pictures;
        video.width = frame.width;
        video.height = frame.height;
    });
    return video;
}

DecodedAudio DecodeAac(std::string_view stream) {
    DecodedAudio audio;
    audio.errors = Decode(AV_CODEC_ID_AAC, stream, [&](const AVFrame& frame) {
        ++audio.frames;
        audio.sampleRate = frame.sample_rate;
        audio.channels = frame.ch_layout.nb_channels;
        audio.samplesPerChannel += frame.nb_samples;
        for (int channel = 0; channel < audio.channels; ++channel) {
            const auto* samples = reinterpret_cast<const float*>(frame.extended_data[channel]);
            for (int i = 0; i < frame.nb_samples; ++i)
                audio.peak = std::max(audio.peak, std::fabs(samples[i]));
        }
    });
    return audio;
}

} // namespace test

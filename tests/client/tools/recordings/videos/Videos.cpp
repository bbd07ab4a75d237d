#include "videos/Videos.h"

#include "base/Owned.h"
#include "recorder/VideoEncoder.h"
#include "recorder/VideoFileWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>
#include <random>
#include <thread>

namespace test {
namespace {

constexpr int kFirstLuma = 16;
constexpr int kLumaStep = 3;
constexpr int kLevels = 70;

// The muxer's file, closed with it.
struct Output {
    void operator()(AVFormatContext* output) const {
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};
using OwnedOutput = std::unique_ptr<AVFormatContext, Output>;

OwnedOutput OpenOutput(const std::string& path) {
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", path.c_str()) < 0)
        return nullptr;
    OwnedOutput owned(output);
    return avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 ? nullptr : std::move(owned);
}

bool Write(AVFormatContext& output, AVPacket& packet, AVRational from, const AVStream& stream) {
    av_packet_rescale_ts(&packet, from, stream.time_base);
    packet.stream_index = stream.index;
    return av_interleaved_write_frame(&output, &packet) == 0;
}

// Forty squares of flat grey at places of their own in each picture, as a busy screen changes.
void Scribble(playkit::Picture& picture, std::minstd_rand& random) {
    constexpr int kSquares = 40;
    constexpr int kSide = 60;
    for (int square = 0; square < kSquares; ++square) {
        const int left = static_cast<int>(random() % static_cast<unsigned>(std::max(1, picture.width - kSide)));
        const int top = static_cast<int>(random() % static_cast<unsigned>(std::max(1, picture.height - kSide)));
        const auto level = static_cast<std::uint8_t>(random());
        for (int y = top; y < std::min(picture.height, top + kSide); ++y)
            std::fill_n(picture.Y() + y * picture.width + left, std::min(kSide, picture.width - left), level);
    }
}

} // namespace

std::uint8_t LumaOfPicture(int picture) {
    return static_cast<std::uint8_t>(kFirstLuma + kLumaStep * (picture % kLevels));
}

int PictureOfLuma(int luma) {
    return std::clamp((luma - kFirstLuma + kLumaStep / 2) / kLumaStep, 0, kLevels - 1);
}

bool WriteRecording(const std::string& path, int width, int height, int frames, bool busy) {
    using playkit::VideoEncoder;
    // The writer drops the oldest pictures beyond ten that wait.
    constexpr int kAhead = 8;
    playkit::VideoFileWriter writer;
    if (writer.Open(path, width, height) != playkit::VideoFileWriter::OpenResult::Ok)
        return false;
    bool failed = false;
    std::minstd_rand random;
    writer.Start([&failed] { failed = true; });
    const auto timeOf = [](int frame) { return std::int64_t{frame} * 1000 / VideoEncoder::kFrameRate; };
    for (int frame = 0; frame < frames && !failed; ++frame) {
        while (frame >= kAhead && writer.Position() < timeOf(frame - kAhead) && !failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto picture = std::make_shared<playkit::Picture>(playkit::Picture::Black(width, height));
        std::fill(picture->Y(), picture->Y() + picture->LumaSize(), LumaOfPicture(frame));
        if (busy)
            Scribble(*picture, random);
        picture->timeMs = timeOf(frame);
        writer.Push(std::move(picture));
    }
    // What waits when the writer finishes is cut short.
    const auto written = [&] { return writer.Position() >= timeOf(frames - 1) || failed; };
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !written() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    writer.Finish();
    return !failed && written();
}

bool WriteAudioOnly(const std::string& path) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    base::Owned<AVCodecContext, avcodec_free_context> encoder(avcodec_alloc_context3(codec));
    if (!encoder)
        return false;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = 44100;
    encoder->bit_rate = 64000;
    encoder->time_base = {1, encoder->sample_rate};
    av_channel_layout_default(&encoder->ch_layout, 2);
    OwnedOutput output = OpenOutput(path);
    if (!output)
        return false;
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0 || !stream ||
        avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0 ||
        avformat_write_header(output.get(), nullptr) < 0)
        return false;

    base::Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    base::Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    frame->nb_samples = encoder->frame_size;
    frame->format = encoder->sample_fmt;
    av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    const auto drain = [&] {
        while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
            if (!Write(*output, *packet, encoder->time_base, *stream))
                return false;
        }
        return true;
    };
    for (std::int64_t samples = 0; samples < encoder->sample_rate; samples += frame->nb_samples) {
        av_samples_set_silence(frame->data, 0, frame->nb_samples, 2, encoder->sample_fmt);
        frame->pts = samples;
        if (avcodec_send_frame(encoder.get(), frame.get()) < 0 || !drain())
            return false;
    }
    return avcodec_send_frame(encoder.get(), nullptr) == 0 && drain() && av_write_trailer(output.get()) == 0;
}

bool WriteMpeg4Part2(const std::string& path, int width, int height) {
    OwnedOutput output = OpenOutput(path);
    AVStream* stream = output ? avformat_new_stream(output.get(), nullptr) : nullptr;
    if (!stream)
        return false;
    stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    stream->codecpar->codec_id = AV_CODEC_ID_MPEG4;
    stream->codecpar->width = width;
    stream->codecpar->height = height;
    stream->time_base = {1, 15};
    if (avformat_write_header(output.get(), nullptr) < 0)
        return false;
    base::Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    for (int frame = 0; frame < 15; ++frame) {
        if (av_new_packet(packet.get(), 64) < 0)
            return false;
        std::fill_n(packet->data, packet->size, static_cast<std::uint8_t>(frame));
        packet->pts = packet->dts = frame;
        packet->duration = 1;
        packet->flags = frame == 0 ? AV_PKT_FLAG_KEY : 0;
        if (!Write(*output, *packet, {1, 15}, *stream))
            return false;
    }
    return av_write_trailer(output.get()) == 0;
}

} // namespace test

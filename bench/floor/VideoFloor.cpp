/*
 * Shows each frame through a minimal pipeline and reports the median cost. A pass sets up one
 * decoder, window and pair of buffers outside the timing, then hands MedianMs an action that takes
 * the next frame through all the stages. The decoder's state carries over from frame to frame, so
 * the frames must come in stream order. FloorFrameMs repeats whole passes and takes the median of
 * their medians.
 */
#include "floor/VideoFloor.h"

#include "base/Handles.h"
#include "bench/Bench.h"

extern "C" {
#include <libavcodec/avcodec.h>
}
#include <libyuv.h>

namespace bench {

double FloorPassMs(std::span<const wire::VideoFrame> frames) {
    constexpr int kWidth = 450;
    constexpr int kHeight = 800;
    constexpr int kBytesPerPixel = 4;

    const base::Owned<AVCodecContext, avcodec_free_context> decoder(
        avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264)));
    const base::Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    const base::Owned<AVFrame, av_frame_free> picture(av_frame_alloc());
    // The loop expects a picture straight after each packet, so the decoder must not hold frames
    // back; one that did would fail the Require below.
    decoder->flags |= AV_CODEC_FLAG_LOW_DELAY;
    Require(avcodec_open2(decoder.get(), nullptr, nullptr) == 0, "the decoder does not open");

    const base::UniqueWindow window(CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                                  nullptr, nullptr, nullptr));
    const base::WindowDc dc(window.get());
    // The negative height marks the rows as running from the top down, which is the order of the
    // scaled picture; a positive one would show it upside down.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 8 * kBytesPerPixel}};
    wire::Bytes converted;
    wire::Bytes scaled(std::size_t{kWidth} * kHeight * kBytesPerPixel);

    // MedianMs calls the action exactly frames.size() times, so this iterator is not read past the
    // end. With no frames, Median throws.
    auto next = frames.begin();
    return MedianMs(static_cast<int>(frames.size()), [&] {
        const wire::Bytes& data = next++->data;
        // The packet is reused, and av_new_packet overwrites its fields without freeing them, so
        // the last frame's buffer has to be released first.
        av_packet_unref(packet.get());
        av_new_packet(packet.get(), static_cast<int>(data.size()));
        std::ranges::copy(data, packet->data);
        const bool decoded = avcodec_send_packet(decoder.get(), packet.get()) == 0 &&
                             avcodec_receive_frame(decoder.get(), picture.get()) == 0;
        Require(decoded, "a frame does not decode");

        const AVFrame& yuv = *picture;
        const int stride = yuv.width * kBytesPerPixel;
        // Memory is allocated only when a picture needs more than the buffer has held before, so
        // at a constant size just the first frame pays for it.
        converted.resize(static_cast<std::size_t>(stride) * yuv.height);
        libyuv::I420ToARGB(yuv.data[0], yuv.linesize[0], yuv.data[1], yuv.linesize[1], yuv.data[2], yuv.linesize[2],
                           converted.data(), stride, yuv.width, yuv.height);
        libyuv::ARGBScale(converted.data(), stride, yuv.width, yuv.height, scaled.data(), kWidth * kBytesPerPixel,
                          kWidth, kHeight, libyuv::kFilterBilinear);
        SetDIBitsToDevice(dc.get(), 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, scaled.data(), &format, DIB_RGB_COLORS);
    });
}

double FloorFrameMs(std::span<const wire::VideoFrame> frames) {
    // One pass catches the machine at a single moment, and a shared machine's speed can drift by a third over a few
    // seconds (the one in docs/bench.md does), while the rows that divide by the floor measure over many.
    constexpr int kPasses = 3;
    std::vector<double> passes;
    for (int pass = 0; pass < kPasses; ++pass)
        passes.push_back(FloorPassMs(frames));
    return Median(std::move(passes));
}

} // namespace bench

/*
 * Paces, encodes and writes one MP4 file. `Open` prepares encoder, stream and header on the
 * caller's thread; after `Start`, `Run` alone uses them, while `Push` and `Finish` reach it
 * through the locked pacer and the stop token.
 */
#include "recorder/VideoFileWriter.h"

#include "base/Log.h"

#include <chrono>

namespace playkit {
namespace {

using namespace std::chrono_literals;

// How long the thread rests when no frame is due.
constexpr auto kIdle = 10ms;

} // namespace

// Also serves an `Open` that failed halfway: closing a null `pb` does nothing.
void VideoFileWriter::FreeOutput::operator()(AVFormatContext* output) const {
    if (!(output->oformat->flags & AVFMT_NOFILE))
        avio_closep(&output->pb);
    avformat_free_context(output);
}

VideoFileWriter::~VideoFileWriter() {
    Finish();
}

VideoFileWriter::OpenResult VideoFileWriter::Open(const std::string& path, int width, int height) {
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", path.c_str()) < 0 || !output)
        return OpenResult::EncoderFailed;
    m_output.reset(output);

    // Opened before the stream is made, which copies its parameters, and before the file is
    // created, so that a missing encoder leaves no file.
    if (!m_encoder.Open(width, height, output->oformat->flags & AVFMT_GLOBALHEADER))
        return OpenResult::EncoderFailed;
    m_stream = avformat_new_stream(output, nullptr);
    if (!m_stream || avcodec_parameters_from_context(m_stream->codecpar, &m_encoder.Context()) < 0)
        return OpenResult::EncoderFailed;
    m_stream->time_base = m_encoder.Context().time_base;

    if (const int result = avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE); result < 0) {
        TS_LOG_ERROR("the recording cannot be written: %d", result);
        return OpenResult::FileFailed;
    }
    return avformat_write_header(output, nullptr) < 0 ? OpenResult::FileFailed : OpenResult::Ok;
}

void VideoFileWriter::Start(std::function<void()> onFailed) {
    m_thread = std::jthread([this, onFailed = std::move(onFailed)](std::stop_token stop) { Run(stop, onFailed); });
}

void VideoFileWriter::Push(SharedPicture picture) {
    m_pacer.Lock()->Push(std::move(picture));
}

void VideoFileWriter::Run(std::stop_token stop, const std::function<void()>& onFailed) {
    bool written = true;
    while (written) {
        // The lock lasts for this statement only, so `Push` does not wait for the encoding.
        const SharedPicture picture = m_pacer.Lock()->Next(m_position);
        if (picture)
            written = WriteFrame(picture.get());
        else if (stop.stop_requested())
            break;
        else
            std::this_thread::sleep_for(kIdle);
    }
    const bool drained =
        written && m_encoder.Encode(nullptr, 0, [this](AVPacket& packet) { return WritePacket(packet); });
    // `Close` comes first in the condition, so the file is closed even when the draining failed.
    if (!Close() || !drained)
        onFailed();
}

bool VideoFileWriter::WriteFrame(const Picture* picture) {
    const std::int64_t index = m_frames++;
    if (!m_encoder.Encode(picture, index, [this](AVPacket& packet) { return WritePacket(packet); }))
        return false;
    // Computed from the index, so rounding does not add up: frame 1 is at 66 ms, frame 15 at
    // exactly 1000.
    m_position = index * 1000 / VideoEncoder::kFrameRate;
    return true;
}

bool VideoFileWriter::WritePacket(AVPacket& packet) {
    // Writing the header may have changed the stream's time base. If it became 1/15360, frame 1
    // turns into 1024.
    av_packet_rescale_ts(&packet, m_encoder.Context().time_base, m_stream->time_base);
    packet.stream_index = m_stream->index;
    if (const int result = av_interleaved_write_frame(m_output.get(), &packet); result < 0) {
        TS_LOG_ERROR("a frame of the recording could not be written: %d", result);
        return false;
    }
    return true;
}

// The trailer needs the file still open. Closing flushes, so a late write error shows up there.
bool VideoFileWriter::Close() {
    const bool ended = av_write_trailer(m_output.get()) == 0;
    const bool closed = avio_closep(&m_output->pb) == 0;
    m_output.reset();
    return ended && closed;
}

void VideoFileWriter::Finish() {
    if (m_thread.joinable()) {
        // Before the stop request; otherwise `Run` could find no frame due and leave without the
        // final ones. A second call does nothing. Must not be called from `onFailed`, as the
        // thread would join itself.
        m_pacer.Lock()->Finish();
        m_thread.request_stop();
        m_thread.join();
    }
}

} // namespace playkit

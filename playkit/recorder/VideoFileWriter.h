// Writes the MP4 file of one recording: the file and its encoder are set up at once, and a thread of its own then
// paces the pictures into frames, encodes and writes them until it is told to finish. Any thread.
#pragma once

#include "base/Guarded.h"
#include "base/Owned.h"
#include "recorder/FramePacer.h"
#include "recorder/VideoEncoder.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <atomic>
#include <thread>

namespace playkit {

class VideoFileWriter {
public:
    enum class OpenResult { Ok, FileFailed, EncoderFailed };

    VideoFileWriter() = default;
    VideoFileWriter(const VideoFileWriter&) = delete;
    VideoFileWriter& operator=(const VideoFileWriter&) = delete;
    // Finishes the file.
    ~VideoFileWriter();

    // Creates the file with its header, for pictures of this size. Then `Start`.
    [[nodiscard]] OpenResult Open(const std::string& path, int width, int height);
    // `onFailed` is called once, on the writer's thread, when encoding or writing fails; the file is then closed.
    void Start(std::function<void()> onFailed);

    // Takes a picture of the size given to `Open`.
    void Push(SharedPicture picture);
    // Milliseconds of the last frame written.
    std::int64_t Position() const { return m_position; }

    // Writes what is waiting and the file's end, and returns when the file is closed.
    void Finish();

private:
    void Run(std::stop_token stop, const std::function<void()>& onFailed);
    bool WriteFrame(const Picture* picture);
    bool WritePacket(AVPacket& packet);
    // Writes the file's end and closes it.
    bool Close();

    struct FreeOutput {
        void operator()(AVFormatContext* output) const;
    };

    std::unique_ptr<AVFormatContext, FreeOutput> m_output;
    AVStream* m_stream = nullptr;
    VideoEncoder m_encoder;
    base::Guarded<FramePacer> m_pacer;
    std::int64_t m_frames = 0;
    std::atomic<std::int64_t> m_position = 0;
    std::jthread m_thread;
};

} // namespace playkit

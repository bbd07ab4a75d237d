// Records what one window shows into an MP4 file of the user's video folder. Three threads of its own make a
// pipeline: the capture takes the window about every 25 ms, the mixing puts the picture of the moment on the canvas
// ten times a second, and the writer turns those pictures into 15 frames a second. One recording at a time in a
// process. Its calls are for the thread that made it.
#pragma once

#include "base/Guarded.h"
#include "base/Handles.h"
#include "recorder/WindowCapture.h"

#include <atomic>
#include <functional>
#include <thread>

namespace playkit {

class VideoFileWriter;

class VideoRecorder {
public:
    enum class StartResult { Started, Busy, NoFolder, FileFailed, EncoderFailed };

    VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;
    // A recording that has not been given a name is deleted.
    ~VideoRecorder();

    // `onFailed` is called on the writer's thread when the file cannot be written on; the recording is over then,
    // and wants only `Discard`. First removes the unnamed files that viewers which ended while recording left in the
    // video folder.
    [[nodiscard]] StartResult Init(HWND window, std::function<void()> onFailed);
    // A pause leaves no gap in the file.
    void StartTime(bool pause);
    // Ends the threads and completes the file.
    void Stop();
    // After `Stop`: moves the file to "<name>.mp4" in the video folder. False, with the file where it was, when
    // that fails.
    [[nodiscard]] bool MakeFileName(const std::string& name);
    // Stops, and deletes the file.
    void Discard();

    bool IsRecording() const { return m_writer != nullptr; }
    // Of any recorder of the process.
    static bool IsAnyRecording() { return s_recordings > 0; }

private:
    static std::int64_t NowMs();
    std::int64_t TimeMs() const { return NowMs() - m_originMs; }

    void Capture(const std::stop_token& stop);
    void Mix(const std::stop_token& stop);

    inline static std::atomic<int> s_recordings = 0;

    std::string m_file;
    // Keeps the file from being taken for an abandoned one while it has no name.
    base::UniqueHandle m_hold;
    std::unique_ptr<WindowCapture> m_capture;
    std::unique_ptr<VideoFileWriter> m_writer;
    // The capture's latest picture, which the mixing takes.
    base::Guarded<SharedPicture> m_latest;
    std::atomic<bool> m_paused = false;
    // A picture's time is now less this; a pause moves it on by its length.
    std::atomic<std::int64_t> m_originMs = 0;
    std::int64_t m_pausedAtMs = 0;
    std::jthread m_captureThread;
    std::jthread m_mixThread;
};

} // namespace playkit

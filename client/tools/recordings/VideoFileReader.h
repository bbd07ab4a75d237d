// Plays one local video file without a window: a thread of its own reads the file's first video stream, decodes it,
// converts each picture once to BGRA at the size it is shown at, and hands it over when its time has come. Play, pause
// and seek are commands, and every wait of the thread gives way to them and to the stop. The owner calls it from one
// thread; the events come on the reader's thread.
#pragma once

#include "base/Guarded.h"
#include "uikit/Dpi.h"
#include "uikit/render/Bitmap.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace recordings {

enum class ReadFailure {
    // The file cannot be opened, or is no container that this build reads.
    OpenFailed,
    // No video stream, unreadable stream information, or a picture larger than the reader takes.
    BadContent,
    // No decoder for the video's codec, or it does not open.
    NoDecoder,
};

// As the user is told.
const char* TextOf(ReadFailure failure);

struct VideoInfo {
    int width = 0;
    int height = 0;
    // Nothing when the file does not say.
    std::optional<std::int64_t> durationMs;
};

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The largest size of the video's shape that fits the box, and no larger than the video itself; at least a pixel.
PictureSize FitPicture(PictureSize video, PictureSize box);

class VideoFileReader {
public:
    // A picture larger than this on either side is refused: its buffers could eat the memory.
    static constexpr int kLargestSide = 4096;

    // Milliseconds of a steady clock.
    using Clock = std::function<std::int64_t()>;

    // Each is called on the reader's thread.
    struct Events {
        // Once the file is open, before its first picture.
        std::function<void(const VideoInfo& info)> opened;
        // A picture at its shown size, and its position in milliseconds from the start.
        std::function<void(ui::Bitmap picture, std::int64_t positionMs)> picture;
        // At the end of the file, or with the reason when the file cannot be played. Not after `Stop`.
        std::function<void(std::optional<ReadFailure> failure)> ended;
    };

    explicit VideoFileReader(Events events, Clock clock = SteadyMs);
    VideoFileReader(const VideoFileReader&) = delete;
    VideoFileReader& operator=(const VideoFileReader&) = delete;
    ~VideoFileReader() { Stop(); }

    // From the beginning, unpaused. Stops a playback that runs.
    void Play(const std::string& path);
    // A pause holds the picture and the position: its time does not count.
    void Pause(bool paused);
    // Goes on from that share of the length, from 0 to 1; while paused, shows the picture there. Nothing for a file
    // without a length.
    void Seek(double share);
    // Where pictures are shown, and the scale of the window that shows them: each picture is the video at that scale,
    // fitted into the box. Until it is set, at the video's own size.
    void SetShownBox(PictureSize box, ui::CDPI scale = {});
    // For a clock that jumps: it has moved.
    void ClockMoved() {
        Change([](Commands&) {});
    }
    // Ends playback at once and joins the thread. No event comes after it returns.
    void Stop();
    // Until Stop, also after the end.
    bool HasThread() const { return m_thread.joinable(); }

    static std::int64_t SteadyMs();

private:
    struct Commands {
        bool paused = false;
        // By the clock, when the pause began, and how long the pauses before it lasted: a pause is counted when it
        // is asked for, not when the thread sees it.
        std::int64_t pausedSinceMs = 0;
        std::int64_t pausedForMs = 0;
        std::optional<double> seek;
        PictureSize box;
        ui::CDPI scale;
        // Something changed since the thread last looked.
        bool changed = false;
    };

    void Run(std::stop_token stop, const std::string& path);
    void Change(const std::function<void(Commands&)>& change);
    Commands TakeCommands();
    bool HasChanged() const { return m_commands.Lock()->changed; }
    // Until a command, the stop, or that many milliseconds; without a limit, until either of the first two.
    void WaitForCommand(std::stop_token stop, std::optional<std::int64_t> ms);

    const Events m_events;
    const Clock m_clock;
    base::Guarded<Commands> m_commands;
    std::condition_variable_any m_changed;
    std::jthread m_thread;
};

} // namespace recordings

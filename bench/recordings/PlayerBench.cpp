// What the player of a screen recording costs: a picture, from the file to the UI thread, and a seek.
#include "base/Files.h"
#include "base/MessageWindow.h"
#include "bench/Bench.h"
#include "recordings/VideoFileReader.h"
#include "videos/Videos.h"

#include <deque>

namespace {

using namespace std::chrono_literals;
using recordings::VideoFileReader;

// A phone's picture in a large play window, shown as the player would on a 1080-line screen.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr recordings::PictureSize kShown{540, 960};
constexpr int kFrameRate = 15;

std::string WriteBusyRecording(int seconds) {
    const std::string path = base::ProgramFolder() + "bench-" + std::to_string(seconds) + ".mp4";
    bench::Require(test::WriteRecording(path, kWidth, kHeight, seconds * kFrameRate, true), "no recording is written");
    return path;
}

// What arrived on the UI thread: the positions of the pictures and when each came.
struct Arrivals {
    std::deque<std::pair<std::int64_t, double>> pictures;
    bool ended = false;
};

// A reader whose pictures go to this thread as the player's do.
class Player {
public:
    explicit Player(VideoFileReader::Clock clock)
        : m_reader({.opened = [](const recordings::VideoInfo&) {},
                    .picture =
                        [this](ui::Bitmap, std::int64_t positionMs) {
                            CMessageWindow::instance().PostTask(m_lifetime, [this, positionMs] {
                                m_arrivals.pictures.emplace_back(positionMs, m_clock.Ms());
                            });
                        },
                    .ended =
                        [this](std::optional<recordings::ReadFailure>) {
                            CMessageWindow::instance().PostTask(m_lifetime, [this] { m_arrivals.ended = true; });
                        }},
                   std::move(clock)) {
        m_reader.SetShownBox(kShown);
    }

    VideoFileReader& Reader() { return m_reader; }
    Arrivals& Seen() { return m_arrivals; }
    double Now() const { return m_clock.Ms(); }

    // Runs this thread's messages until the condition holds.
    void PumpUntil(const std::function<bool()>& condition, const char* what) const {
        const bench::Stopwatch waited;
        while (!condition()) {
            bench::Require(waited.Ms() < 60'000, what);
            MSG message;
            if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0) {
                while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                    DispatchMessageW(&message);
            }
        }
    }

private:
    base::Lifetime m_lifetime;
    Arrivals m_arrivals;
    bench::Stopwatch m_clock;
    VideoFileReader m_reader;
};

const bench::Measurement kFrame({{"recording_play_frame_ms", "ms", bench::AtMost(10)}}, [] {
    CMessageWindow::instance();
    const std::string path = WriteBusyRecording(8);
    // A clock a thousand times as fast: every picture is due at once, so that each takes what it costs.
    Player player([] { return VideoFileReader::SteadyMs() * 1000; });
    player.Reader().Play(path);
    player.PumpUntil([&] { return player.Seen().ended; }, "the recording does not play to its end");
    const auto& pictures = player.Seen().pictures;
    bench::Require(pictures.size() > 60, "too few pictures");
    std::vector<double> intervals;
    for (size_t index = 1; index < pictures.size(); ++index)
        intervals.push_back(pictures[index].second - pictures[index - 1].second);
    return std::vector{bench::Median(intervals)};
});

const bench::Measurement kSeek({{"recording_seek_ms", "ms", bench::AtMost(300)}}, [] {
    CMessageWindow::instance();
    const std::string path = WriteBusyRecording(60);
    Player player(VideoFileReader::SteadyMs);
    player.Reader().Play(path);
    player.PumpUntil([&] { return !player.Seen().pictures.empty(); }, "no first picture");
    std::vector<double> seeks;
    for (int round = 0; round < 5; ++round) {
        // From the start each time, so that every seek jumps half the recording.
        player.Seen().pictures.clear();
        player.Reader().Seek(0);
        player.PumpUntil(
            [&] {
                const auto& pictures = player.Seen().pictures;
                return !pictures.empty() && pictures.back().first < 1000;
            },
            "no picture from the start");
        player.Seen().pictures.clear();
        const double released = player.Now();
        player.Reader().Seek(0.5);
        player.PumpUntil(
            [&] {
                auto& pictures = player.Seen().pictures;
                while (!pictures.empty() && pictures.front().first < 29'000)
                    pictures.pop_front();
                return !pictures.empty();
            },
            "no picture from the middle");
        seeks.push_back(player.Seen().pictures.front().second - released);
    }
    return std::vector{bench::Median(seeks)};
});

} // namespace

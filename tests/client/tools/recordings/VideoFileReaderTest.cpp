#include "recordings/VideoFileReader.h"
#include "base/Files.h"
#include "base/Guarded.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "videos/Videos.h"

#include <gmock/gmock.h>

#include <atomic>

using namespace recordings;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 96;
constexpr int kFrameRate = 15;

int FrameAt(std::int64_t positionMs) {
    return static_cast<int>((positionMs * kFrameRate + 500) / 1000);
}

// What a reader handed over, and a clock that moves only when told.
class Playback {
public:
    struct Picture {
        std::int64_t positionMs;
        // Which of the pictures that the video was made of it shows.
        int picture;
        PictureSize size;
    };

    explicit Playback(bool fakeClock = true)
        : reader({.opened = [this](const VideoInfo& info) { m_seen.Lock()->info = info; },
                  .picture =
                      [this](ui::Bitmap picture, std::int64_t positionMs) {
                          const ui::Pixel middle = picture.Row(picture.height / 2)[picture.width / 2];
                          const int luma = static_cast<int>(middle & 0xFF) * 219 / 255 + 16;
                          m_seen.Lock()->pictures.push_back(
                              {positionMs, test::PictureOfLuma(luma), {picture.width, picture.height}});
                      },
                  .ended = [this](std::optional<ReadFailure> failure) { m_seen.Lock()->ended = failure; }},
                 fakeClock ? VideoFileReader::Clock([this] { return m_now.load(); }) : FastClock) {}

    void SetClock(std::int64_t ms) {
        m_now = ms;
        reader.ClockMoved();
    }

    std::vector<Picture> Pictures() const { return m_seen.Lock()->pictures; }
    std::optional<VideoInfo> Info() const { return m_seen.Lock()->info; }
    std::optional<std::optional<ReadFailure>> Ended() const { return m_seen.Lock()->ended; }

    // Until a picture at or after that position has come; the last of them.
    Picture WaitForPosition(std::int64_t ms) const {
        std::optional<Picture> last;
        EXPECT_TRUE(test::WaitFor([&] {
            const std::vector<Picture> pictures = Pictures();
            last = pictures.empty() ? std::nullopt : std::optional(pictures.back());
            return last && last->positionMs >= ms;
        })) << "no picture from "
            << ms << " ms";
        return last.value_or(Picture{});
    }

    std::optional<ReadFailure> WaitForEnd() const {
        EXPECT_TRUE(test::WaitFor([&] { return Ended().has_value(); }));
        return Ended().value_or(std::nullopt);
    }

    VideoFileReader reader;

private:
    // Fifty times as fast as real time.
    static std::int64_t FastClock() { return VideoFileReader::SteadyMs() * 50; }

    struct Seen {
        std::optional<VideoInfo> info;
        std::vector<Picture> pictures;
        std::optional<std::optional<ReadFailure>> ended;
    };
    std::atomic<std::int64_t> m_now = 0;
    base::Guarded<Seen> m_seen;
};

class VideoFileReaderTest : public testing::Test {
protected:
    // Two seconds, and four with a second key frame.
    static void SetUpTestSuite() {
        ASSERT_TRUE(test::WriteRecording(Short(), kWidth, kHeight, 2 * kFrameRate));
        ASSERT_TRUE(test::WriteRecording(Long(), kWidth, kHeight, 4 * kFrameRate));
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    static std::string Short() { return s_folder->File("短 片.mp4"); }
    static std::string Long() { return s_folder->File("long.mp4"); }

    static inline std::unique_ptr<test::TempFolder> s_folder = std::make_unique<test::TempFolder>();
};

} // namespace

TEST(FitPicture, KeepsTheShapeInsideTheBoxAndNeverGrows) {
    const struct {
        PictureSize video, box, fitted;
    } cases[] = {
        {{720, 1280}, {0, 0}, {720, 1280}},     {{720, 1280}, {1920, 1080}, {607, 1080}},
        {{720, 1280}, {400, 2000}, {400, 711}}, {{1280, 720}, {640, 640}, {640, 360}},
        {{160, 96}, {1920, 1080}, {160, 96}},   {{4000, 2}, {100, 100}, {100, 1}},
        {{0, 0}, {100, 100}, {1, 1}},
    };
    for (const auto& item : cases) {
        const PictureSize fitted = FitPicture(item.video, item.box);
        EXPECT_EQ(fitted, item.fitted) << item.video.width << "x" << item.video.height << " in " << item.box.width
                                       << "x" << item.box.height << " gave " << fitted.width << "x" << fitted.height;
    }
}

TEST_F(VideoFileReaderTest, PlaysEveryPictureInOrderAtTheShownSizeToTheEnd) {
    Playback playback(false);
    playback.reader.SetShownBox({80, 200});
    playback.reader.Play(Short());
    EXPECT_EQ(playback.WaitForEnd(), std::nullopt);

    const auto info = playback.Info();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, kWidth);
    EXPECT_EQ(info->height, kHeight);
    ASSERT_TRUE(info->durationMs);
    EXPECT_NEAR(static_cast<double>(*info->durationMs), 2000, 200);

    const std::vector<Playback::Picture> pictures = playback.Pictures();
    ASSERT_EQ(pictures.size(), 2u * kFrameRate);
    for (size_t index = 0; index < pictures.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(FrameAt(pictures[index].positionMs), static_cast<int>(index));
        EXPECT_EQ(pictures[index].picture, test::PictureOfFrame(static_cast<int>(index)));
        EXPECT_EQ(pictures[index].size, (PictureSize{80, 48}));
    }
}

TEST_F(VideoFileReaderTest, PicturesComeWhenTheClockSaysAndAPauseCountsNoTime) {
    Playback playback;
    playback.reader.Play(Short());
    playback.WaitForPosition(0);

    playback.SetClock(500);
    EXPECT_LE(playback.WaitForPosition(440).positionMs, 500);

    playback.reader.Pause(true);
    playback.SetClock(5000);
    EXPECT_LE(playback.Pictures().back().positionMs, 500);
    playback.reader.Pause(false);
    playback.SetClock(5200);
    EXPECT_LE(playback.WaitForPosition(640).positionMs, 700) << "the pause's time was played through";
}

TEST_F(VideoFileReaderTest, ASeekShowsWholePicturesFromTheTargetOnAlsoWhilePaused) {
    Playback playback;
    playback.reader.Play(Long());
    playback.WaitForPosition(0);
    playback.reader.Pause(true);
    // Between the key frames at 2 and 4 seconds.
    playback.reader.Seek(0.6);
    const std::int64_t targetMs = *playback.Info()->durationMs * 6 / 10;
    const Playback::Picture target = playback.WaitForPosition(2000);
    EXPECT_GE(target.positionMs, targetMs - 1);
    EXPECT_LT(target.positionMs, targetMs + 1000 / kFrameRate + 1);

    const size_t seekedAt = playback.Pictures().size() - 1;
    playback.reader.Pause(false);
    playback.SetClock(300);
    playback.WaitForPosition(targetMs + 200);
    const std::vector<Playback::Picture> pictures = playback.Pictures();
    for (size_t index = seekedAt; index < pictures.size(); ++index) {
        SCOPED_TRACE(pictures[index].positionMs);
        EXPECT_EQ(pictures[index].picture, test::PictureOfFrame(FrameAt(pictures[index].positionMs)))
            << "a broken picture";
        EXPECT_LE(pictures[index].positionMs, targetMs + 300 + 1);
    }
}

TEST_F(VideoFileReaderTest, StopEndsAWaitOrAPauseAtOnceAndTellsNothing) {
    Playback playback;
    for (const bool paused : {false, true}) {
        playback.reader.Play(Long());
        playback.WaitForPosition(0);
        playback.reader.Pause(paused);
        playback.reader.Stop();
        EXPECT_FALSE(playback.reader.HasThread());
        EXPECT_FALSE(playback.Ended());
    }
}

TEST_F(VideoFileReaderTest, AFileThatCannotBePlayedEndsWithTheReasonAndAnotherPlaysAfterIt) {
    test::TempFolder folder;
    ASSERT_TRUE(base::WriteFileSafe(folder.File("notes.mp4"), "these are no pictures"));
    ASSERT_TRUE(test::WriteAudioOnly(folder.File("audio.mp4")));
    ASSERT_TRUE(test::WriteMpeg4Part2(folder.File("part2.mp4"), kWidth, kHeight));
    ASSERT_TRUE(test::WriteMpeg4Part2(folder.File("huge.mp4"), VideoFileReader::kLargestSide + 2, kHeight));
    const struct {
        const char* file;
        ReadFailure failure;
        const char* text;
    } cases[] = {
        {"missing.mp4", ReadFailure::OpenFailed, "打开文件失败"},
        {"notes.mp4", ReadFailure::OpenFailed, "打开文件失败"},
        {"audio.mp4", ReadFailure::BadContent, "文件内容错误"},
        {"huge.mp4", ReadFailure::BadContent, "文件内容错误"},
        {"part2.mp4", ReadFailure::NoDecoder, "没有找到解码器"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.file);
        Playback playback;
        playback.reader.Play(folder.File(item.file));
        EXPECT_EQ(playback.WaitForEnd(), item.failure);
        EXPECT_STREQ(TextOf(item.failure), item.text);
        EXPECT_FALSE(playback.Info());
        EXPECT_TRUE(playback.Pictures().empty());

        playback.reader.Play(Short());
        EXPECT_EQ(playback.WaitForPosition(0).picture, 0);
    }
}

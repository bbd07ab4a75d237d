#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Path.h"
#include "play/VideoFile.h"
#include "recorder/FramePacer.h"
#include "recorder/VideoFileWriter.h"
#include "recorder/VideoRecorder.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using namespace playkit;

namespace {

SharedPicture PictureAt(std::int64_t timeMs) {
    auto picture = std::make_shared<Picture>(Picture::Black(4, 2));
    picture->timeMs = timeMs;
    return picture;
}

// The times of the pictures that the frames after these positions get; -1 for none.
std::vector<std::int64_t> Pace(const std::vector<std::int64_t>& queued, const std::vector<std::int64_t>& positions,
                               std::optional<std::int64_t> written = std::nullopt) {
    FramePacer pacer;
    if (written) {
        pacer.Push(PictureAt(*written));
        pacer.Next(*written - 1);
    }
    for (const std::int64_t time : queued)
        pacer.Push(PictureAt(time));
    std::vector<std::int64_t> taken;
    for (const std::int64_t position : positions) {
        const SharedPicture picture = pacer.Next(position);
        taken.push_back(picture ? picture->timeMs : -1);
    }
    return taken;
}

// A window that the recorder can take: red, with its right half blue when it is split.
class RedWindow {
public:
    explicit RedWindow(SIZE size, bool split = false) {
        static const ATOM kClass = [] {
            const WNDCLASSW type{.lpfnWndProc = Paint,
                                 .hInstance = GetModuleHandleW(nullptr),
                                 .hbrBackground = CreateSolidBrush(RGB(255, 0, 0)),
                                 .lpszClassName = L"RecorderTestWindow"};
            return RegisterClassW(&type);
        }();
        m_window = CreateWindowExW(0, MAKEINTATOM(kClass), L"", WS_POPUP | WS_VISIBLE, 100, 100, size.cx, size.cy,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, split);
        UpdateWindow(m_window);
    }
    ~RedWindow() { DestroyWindow(m_window); }

    HWND Handle() const { return m_window; }
    void Resize(SIZE size) const {
        SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        InvalidateRect(m_window, nullptr, TRUE);
    }

private:
    static LRESULT CALLBACK Paint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT || !GetWindowLongPtrW(window, GWLP_USERDATA))
            return DefWindowProcW(window, message, wParam, lParam);
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT right{};
        GetClientRect(window, &right);
        right.left = right.right / 2;
        const base::UniqueBrush blue(CreateSolidBrush(RGB(0, 0, 255)));
        FillRect(dc, &right, blue.get());
        EndPaint(window, &paint);
        return 0;
    }

    HWND m_window = nullptr;
};

// Red, green and blue at that place of the last picture.
std::array<int, 3> ColourAt(const test::Video& video, int x, int y) {
    const std::uint8_t* pixel = &video.lastPicture[(static_cast<size_t>(y) * video.width + x) * 4];
    return {pixel[2], pixel[1], pixel[0]};
}

// Recording is about time going by, so these let it go by, with the window's messages flowing.
void LetTimePass(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    (void)test::WaitFor([&] { return std::chrono::steady_clock::now() >= end; });
}

} // namespace

TEST(FramePacer, TheOldestPictureOfAFrameIsTakenAndTheLastOneRepeatsUntilANewerIsDue) {
    using Times = std::vector<std::int64_t>;
    // Before anything is written the oldest is taken at once, and repeats until the next is due.
    EXPECT_EQ(Pace({100, 200}, {0, 66, 133, 200}), (Times{100, 100, 100, -1}));
    // Of 0, 100 and 200 at 150: 100 is dropped, 0 is taken, 200 waits and 0 repeats.
    EXPECT_EQ(Pace({0, 100, 200}, {150, 150, 200}, 10), (Times{0, 0, -1}));
    // Of 0 and 120 at 150, 120 is dropped and 0 waits for a newer picture.
    EXPECT_EQ(Pace({0, 120}, {150, 150}, 10), (Times{-1, -1}));
    EXPECT_EQ(Pace({300}, {150, 233, 300}, 10), (Times{10, 10, -1}));
    EXPECT_EQ(Pace({}, {0}), (Times{-1}));
}

TEST(FramePacer, KeepsOnlyTheNewestPicturesWhenTheEncoderLagsBehind) {
    FramePacer pacer;
    for (std::int64_t time = 0; time < 1000; ++time)
        pacer.Push(PictureAt(time));
    EXPECT_EQ(pacer.Waiting(), FramePacer::kMaxWaiting);
    EXPECT_EQ(pacer.Next(0)->timeMs, 1000 - static_cast<std::int64_t>(FramePacer::kMaxWaiting));
}

TEST(FramePacer, AFinishedRecordingGivesOnlyAFewFramesMore) {
    // Ten seconds behind: without the bound, the last picture would repeat 150 times.
    FramePacer pacer;
    for (std::int64_t time = 0; time <= 10000; time += 100)
        pacer.Push(PictureAt(time));
    ASSERT_TRUE(pacer.Next(0));
    pacer.Finish();
    size_t frames = 0;
    for (std::int64_t position = 0; position < 10000 && pacer.Next(position); position += 66)
        ++frames;
    EXPECT_EQ(frames, FramePacer::kFramesAfterFinish);
    EXPECT_FALSE(pacer.Next(20000));
}

TEST(CaptureRect, TakesTheClientWidthInFoursAndEvenSides) {
    const auto sides = [](const RECT& rect) { return std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}; };
    // Without a frame.
    EXPECT_EQ(sides(CaptureRect({10, 20, 1289, 740}, {0, 0, 1279, 720})), (std::vector<LONG>{10, 20, 1286, 740}));
    // With borders of 8 and a title bar.
    EXPECT_EQ(sides(CaptureRect({0, 0, 416, 740}, {0, 0, 400, 700})), (std::vector<LONG>{8, 0, 408, 732}));
    EXPECT_EQ(CanvasSize({1276, 721}).cy, 722);
    EXPECT_EQ(CanvasSize({1276, 720}).cy, 720);
}

TEST(VideoFileWriter, AFileOrEncoderThatCannotBeSetUpEndsOnlyTheRecording) {
    const test::TempFolder folder;
    EXPECT_EQ(VideoFileWriter().Open(folder.File("missing\\a.mp4"), 64, 64), VideoFileWriter::OpenResult::FileFailed);
    EXPECT_EQ(VideoFileWriter().Open(folder.File("b.mp4"), 0, 0), VideoFileWriter::OpenResult::EncoderFailed);
    EXPECT_FALSE(base::FileExists(folder.File("b.mp4")));
}

TEST(VideoRecorder, APauseLeavesNoGapAndTheWindowIsSeen) {
    base::SetCurrentUser({7, "录屏 用户"});
    const RedWindow window({200, 121});
    VideoRecorder recorder;
    ASSERT_EQ(recorder.Init(window.Handle(), [] { ADD_FAILURE() << "the writer failed"; }),
              VideoRecorder::StartResult::Started);
    EXPECT_EQ(VideoRecorder().Init(window.Handle(), [] {}), VideoRecorder::StartResult::Busy);
    LetTimePass(std::chrono::milliseconds(700));
    recorder.StartTime(true);
    LetTimePass(std::chrono::milliseconds(2000));
    recorder.StartTime(false);
    LetTimePass(std::chrono::milliseconds(700));
    recorder.Stop();
    ASSERT_TRUE(recorder.MakeFileName("暂停"));
    EXPECT_THAT(base::ListFiles(util::Path::GetVideoPath()), testing::ElementsAre("暂停.mp4"));

    const auto video = test::DecodeVideo(util::Path::GetVideoPath() + "暂停.mp4");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->width, 200);
    EXPECT_EQ(video->height, 122) << "an odd height gets a row more";
    EXPECT_GT(video->seconds, 1.0);
    EXPECT_LT(video->seconds, 2.0);
    const auto [red, green, blue] = ColourAt(*video, 100, 60);
    EXPECT_GT(red, 200);
    EXPECT_LT(green + blue, 120);
}

TEST(VideoRecorder, AWindowThatTurnsIsTurnedBack) {
    base::SetCurrentUser({7, "recorder"});
    const RedWindow window({100, 200}, true);
    VideoRecorder recorder;
    ASSERT_EQ(recorder.Init(window.Handle(), [] {}), VideoRecorder::StartResult::Started);
    window.Resize({200, 100});
    LetTimePass(std::chrono::milliseconds(800));
    recorder.Stop();
    ASSERT_TRUE(recorder.MakeFileName("turned"));

    const auto video = test::DecodeVideo(util::Path::GetVideoPath() + "turned.mp4");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->width, 100);
    EXPECT_EQ(video->height, 200);
    // Turned clockwise, the left half lies on top.
    EXPECT_GT(ColourAt(*video, 50, 40)[0], 200);
    EXPECT_GT(ColourAt(*video, 50, 160)[2], 200);
}

TEST(VideoRecorder, AnUnnamedRecordingIsDeletedWithItsRecorder) {
    base::SetCurrentUser({7, "recorder"});
    const RedWindow window({64, 64});
    {
        VideoRecorder recorder;
        ASSERT_EQ(recorder.Init(window.Handle(), [] {}), VideoRecorder::StartResult::Started);
        EXPECT_EQ(base::ListFiles(util::Path::GetVideoPath()).size(), 1u);
        recorder.Stop();
    }
    EXPECT_THAT(base::ListFiles(util::Path::GetVideoPath()), testing::IsEmpty());
    EXPECT_FALSE(VideoRecorder::IsAnyRecording());
}

TEST(VideoRecorder, AStartRemovesOnlyTheWorkingFilesThatNoRecordingHolds) {
    base::SetCurrentUser({7, "recorder"});
    const RedWindow window({64, 64});
    const std::string folder = util::Path::GetVideoPath();
    const std::string abandoned = "~rec_" + std::string(32, '7') + ".mp4.part";
    const std::string written = "~rec_" + std::string(32, '3') + ".mp4.part";
    // Finished recordings, whatever they were named.
    const std::vector<std::string> finished{std::string(32, '7') + ".mp4", "~rec_" + std::string(32, '7') + ".mp4",
                                            "Demo.mp4"};
    for (const std::string& name : {abandoned, written, finished[0], finished[1], finished[2]})
        ASSERT_TRUE(base::WriteFileSafe(folder + name, "recorded"));
    // As the writer of another viewer's recording holds its file.
    const base::UniqueHandle writer = base::AdoptFile(CreateFileW(base::FsPath(folder + written).c_str(), GENERIC_WRITE,
                                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(writer);

    // One that has stopped and waits for its name holds its file as well.
    VideoRecorder waiting;
    ASSERT_EQ(waiting.Init(window.Handle(), [] {}), VideoRecorder::StartResult::Started);
    waiting.Stop();
    EXPECT_FALSE(base::FileExists(folder + abandoned));
    VideoRecorder next;
    ASSERT_EQ(next.Init(window.Handle(), [] {}), VideoRecorder::StartResult::Started);
    ASSERT_TRUE(waiting.MakeFileName("named"));
    next.Discard();
    EXPECT_THAT(base::ListFiles(folder),
                testing::UnorderedElementsAre(written, finished[0], finished[1], finished[2], "named.mp4"));
}

#include "base/CurrentUser.h"
#include "bench/Bench.h"
#include "recorder/VideoEncoder.h"
#include "recorder/VideoRecorder.h"

#include <random>

namespace {

using namespace std::chrono_literals;

// The size of a phone's picture in a large play window.
constexpr SIZE kScreen{720, 1280};

// Screen-like content that changes with every call: flat areas, with a few blocks of noise moving across.
void Scribble(playkit::Picture& picture, std::minstd_rand& random) {
    std::fill(picture.bytes.begin(), picture.bytes.begin() + picture.LumaSize(), 200);
    for (int block = 0; block < 6; ++block) {
        const int left = static_cast<int>(random() % (picture.width - 120));
        const int top = static_cast<int>(random() % (picture.height - 120));
        for (int y = top; y < top + 120; ++y) {
            for (int x = left; x < left + 120; ++x)
                picture.Y()[y * picture.width + x] = static_cast<std::uint8_t>(random());
        }
    }
}

// A window whose content moves, so that its recording gives the encoder work.
LRESULT CALLBACK BusyWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER)
        return DefWindowProcW(window, message, wParam, lParam);
    static std::minstd_rand random;
    const HDC dc = GetDC(window);
    for (int block = 0; block < 40; ++block) {
        const int x = static_cast<int>(random() % kScreen.cx);
        const int y = static_cast<int>(random() % kScreen.cy);
        const HBRUSH brush = CreateSolidBrush(RGB(random() % 256, random() % 256, random() % 256));
        const RECT rect{x, y, x + 60, y + 60};
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    ReleaseDC(window, dc);
    return 0;
}

void PumpFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(5);
    }
}

const bench::Measurement kEncode({{"recorder_encode_frame_ms", "ms", bench::AtMost(20)}}, [] {
    playkit::VideoEncoder encoder;
    bench::Require(encoder.Open(kScreen.cx, kScreen.cy, true), "no encoder opens");
    playkit::Picture picture = playkit::Picture::Black(kScreen.cx, kScreen.cy);
    std::minstd_rand random;
    std::int64_t frame = 0;
    const auto write = [](AVPacket&) { return true; };
    return std::vector{bench::MedianMs(60, [&] {
        Scribble(picture, random);
        bench::Require(encoder.Encode(&picture, frame++, write), "a frame is not encoded");
    })};
});

const bench::Measurement kStop({{"recorder_stop_ms", "ms", bench::AtMost(300)}}, [] {
    base::SetCurrentUser({7, "bench"});
    const WNDCLASSW type{
        .lpfnWndProc = BusyWindow, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"RecorderBench"};
    RegisterClassW(&type);
    const HWND window = CreateWindowExW(0, type.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, kScreen.cx, kScreen.cy,
                                        nullptr, nullptr, type.hInstance, nullptr);
    SetTimer(window, 1, 30, nullptr);
    std::vector<double> stops;
    for (int round = 0; round < 3; ++round) {
        playkit::VideoRecorder recorder;
        bench::Require(recorder.Init(window, [] {}) == playkit::VideoRecorder::StartResult::Started,
                       "the recording does not start");
        PumpFor(3s);
        const bench::Stopwatch clock;
        recorder.Stop();
        stops.push_back(clock.Ms());
        recorder.Discard();
    }
    DestroyWindow(window);
    return std::vector{bench::Median(stops)};
});

} // namespace

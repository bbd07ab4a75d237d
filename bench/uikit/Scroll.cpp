// One wheel notch over the gallery's tiles, from the message to the pixels in the window.
#include "bench/Bench.h"
#include "gallery/GalleryWnd.h"

namespace {

constexpr SIZE kWindowSize{1280, 800};
constexpr int kSweeps = 10;
constexpr int kStepsPerSweep = 20;

class TileWindow {
public:
    explicit TileWindow(int tileCount) : m_window(tileCount) {
        bench::Require(m_window.Create(nullptr, "tiles") != nullptr, "the gallery does not open");
        m_window.ResizeClient(kWindowSize);
        m_window.Find("nav_tiles")->SetSelected(true);
        m_tiles = m_window.Find<ui::CContainerUI>("tiles");
    }

    // Starts at that fraction of the list, so that most of the tiles that come into view have never been seen.
    void Sweep(double start) {
        m_window.ShowWindow();
        const int room = m_tiles->GetScrollRange().cy - m_window.Scale(kWindowSize).cy * 2;
        m_tiles->SetScrollPos({0, static_cast<LONG>(room * start)});
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
        const RECT place = m_tiles->GetScreenPos();
        const LPARAM pointer = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
        for (int step = 0; step < kStepsPerSweep; ++step) {
            const LONG before = m_tiles->GetScrollPos().cy;
            const bench::Stopwatch watch;
            SendMessageW(m_window.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), pointer);
            m_window.GetManager().PaintNow();
            m_times.push_back(watch.Ms());
            bench::Require(m_tiles->GetScrollPos().cy > before, "the tiles did not scroll");
        }
        m_window.ShowWindow(false);
    }

    double StepMs() const { return bench::Median(m_times); }

private:
    gallery::GalleryWnd m_window;
    ui::CContainerUI* m_tiles = nullptr;
    std::vector<double> m_times;
};

// The two take turns, so that a change in the machine's load meets both.
std::vector<double> MeasureScrolling() {
    TileWindow many(1000);
    TileWindow few(100);
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        many.Sweep(static_cast<double>(sweep) / kSweeps);
        few.Sweep(static_cast<double>(sweep) / kSweeps);
    }
    return {many.StepMs(), many.StepMs() / few.StepMs()};
}

const bench::Measurement kScrolling({{"scroll_1000_tiles_ms", "ms", bench::AtMost(8)},
                                     {"scroll_1000_vs_100", "x", bench::AtMost(1.5)}},
                                    MeasureScrolling);

} // namespace

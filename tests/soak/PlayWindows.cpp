#include "soak/PlayWindows.h"

#include "base/Text.h"
#include "driver/Report.h"
#include "e2e/Playing.h"
#include "soak/Looks.h"
#include "soak/Step.h"
#include "support/Wait.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace soak {
namespace {

// The same rectangle, moved as little as it takes to lie on the screen.
RECT OnScreen(RECT rect) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    OffsetRect(&rect, std::max<int>(left - rect.left, 0) + std::min<int>(right - rect.right, 0),
               std::max<int>(top - rect.top, 0) + std::min<int>(bottom - rect.bottom, 0));
    return rect;
}
bool StaysOnTop(HWND window) {
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// One device's picture, looked at again and again as its user looks at it, until it moves.
class PictureWatch {
public:
    PictureWatch(const driver::Driver& ui, const driver::Driver& viewer, int number, HWND window)
        : m_ui(ui), m_viewer(viewer), m_number(number), m_window(window), m_unseen(window) {}

    // True once the picture has moved since it was first seen, or once a window that stays on top covers it.
    bool Look();
    // After the last look, which `moved` tells of: a failure unless the picture moved or was covered from on top.
    void Judge(bool moved) const;

private:
    // Another window lies over the picture: the user brings this one to the front again, unless the other stays on
    // top. True when it does.
    bool CoveredBy(HWND over);
    // A window turned on its side near an edge may reach past the screen; the user drags it back. True when it did.
    bool DraggedOnScreen(const RECT& video) const;
    // No phone's picture shows where the video is.
    void MendUnseen();

    const driver::Driver& m_ui;
    const driver::Driver& m_viewer;
    const int m_number;
    const HWND m_window;
    test::Unseen m_unseen;
    std::optional<int> m_firstSeen;
    std::string m_cover;
    bool m_onTop = false;
    int m_unseenSteps = 0;
};

bool PictureWatch::Look() {
    const RECT video = m_viewer.Wait("video").rect;
    if (const HWND over = test::CoverOf(m_window, video))
        return CoveredBy(over);
    m_cover.clear();
    if (DraggedOnScreen(video)) {
        m_firstSeen.reset();
        return false;
    }
    const auto seen = test::ReadPhoneOnScreen(video);
    if (!seen)
        MendUnseen();
    if (seen && !m_firstSeen)
        m_firstSeen = seen->frameNumber;
    return seen && seen->frameNumber != m_firstSeen;
}

bool PictureWatch::CoveredBy(HWND over) {
    m_onTop = StaysOnTop(over) && !StaysOnTop(m_window);
    const std::string named = driver::Summarise(driver::DescribeWindow(over));
    if (std::exchange(m_cover, named) != named && !m_onTop) {
        std::printf("the window of %s came under %s; it is brought to the front again\n", PadCode(m_number).c_str(),
                    named.c_str());
    }
    m_firstSeen.reset();
    if (!m_onTop) {
        test::BringForward(m_window);
        SetForegroundWindow(m_window);
    }
    return m_onTop;
}

bool PictureWatch::DraggedOnScreen(const RECT& video) const {
    const RECT inside = OnScreen(video);
    if (EqualRect(&inside, &video))
        return false;
    RECT frame{};
    GetWindowRect(m_window, &frame);
    SetWindowPos(m_window, nullptr, frame.left + inside.left - video.left, frame.top + inside.top - video.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// Wine holds this window to be in front while the screen does not show it. The window manager may have raised
// another window behind Wine's back, as when a viewer ends and it passes the focus on, or a window of the main
// window closes and gives it back; or the compositor lost the window's place. The user brings it to the front
// again, and when that is not enough clicks its device's tile, which brings its window forward.
void PictureWatch::MendUnseen() {
    constexpr int kTileClickEvery = 5;
    const test::Unseen::Step step = m_unseen.Mend();
    if (step == test::Unseen::Step::kRestacked)
        std::printf("the window of %s is not to be seen; the display restacks it\n", PadCode(m_number).c_str());
    if (step != test::Unseen::Step::kNone && ++m_unseenSteps % kTileClickEvery == 0 &&
        m_ui.Has(test::OnTile(m_number))) {
        std::printf("the window of %s is not to be seen; its tile brings it forward\n", PadCode(m_number).c_str());
        m_ui.Click(test::OnTile(m_number));
    }
}

void PictureWatch::Judge(bool moved) const {
    if (m_onTop) {
        std::printf("the picture of %s is covered by %s, which stays on top, and goes unjudged\n",
                    PadCode(m_number).c_str(), m_cover.c_str());
        return;
    }
    if (!moved) {
        throw driver::Failure("no moving picture of " + test::PadName(m_number) +
                              (!m_cover.empty() ? ": it stays under " + m_cover
                               : m_firstSeen    ? base::Format(": it stays at frame %d", *m_firstSeen)
                                                : ": no phone's picture is seen where its video is"));
    }
}

} // namespace

std::map<int, driver::Window> PlayWindows() {
    std::map<int, driver::Window> windows;
    for (const driver::Window& window : driver::Driver().Windows()) {
        for (int number = 1; number <= kDevices; ++number) {
            if (window.isKit && window.title == test::PadName(number))
                windows.emplace(number, window);
        }
    }
    return windows;
}

void ClosePlayWindow(const driver::Driver& ui, HWND handle) {
    const driver::Driver viewer = driver::Driver().InWindow(handle);
    viewer.Click("close_btn");
    if (test::WaitFor([&] { return ui.Has("text=关闭主控云机") || !IsWindow(handle); }) &&
        Shows(ui, "text=关闭主控云机"))
        ui.Click("btn_ok");
    viewer.WaitNoWindow();
}

void CloseAllIfAsked(const driver::Driver& ui) {
    using namespace std::chrono_literals;
    const driver::Driver ask = ui.InWindow("PlayCloseUI");
    if (test::WaitFor([&] { return ask.Has("close_all_btn"); }, 3s)) {
        ask.Click("close_all_btn");
        ask.WaitNoWindow();
    }
}

void ClickTool(const driver::Driver& viewer, const char* name) {
    if (!Shows(viewer, name))
        viewer.Click("btn_more_bar");
    viewer.Click(name);
}

void SeeVideo(const driver::Driver& ui, int number, const std::function<bool()>& settledOtherwise) {
    const driver::Driver viewer = test::PlayWindowOf(number);
    const HWND window = viewer.WaitWindow().handle;
    if (IsIconic(window)) {
        std::printf("the window of %s was minimised; its tile brings it back\n", PadCode(number).c_str());
        ui.Click(test::OnTile(number));
    }
    viewer.Activate();
    PictureWatch watch(ui, viewer, number, window);
    bool otherwise = false;
    const bool moves = test::WaitFor([&] {
        if (settledOtherwise && settledOtherwise())
            return otherwise = true;
        return watch.Look();
    });
    if (!otherwise)
        watch.Judge(moves);
}

} // namespace soak

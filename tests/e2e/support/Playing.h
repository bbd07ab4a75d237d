// Steps for those who play the demo account's devices through the real client. Devices are numbered from 1.
// Link test_play_client as well. A step that never succeeds throws.
#pragma once

#include "base/Files.h"
#include "base/Text.h"
#include "driver/Desktop.h"
#include "driver/Driver.h"
#include "e2e/Client.h"
#include "play/StandInClient.h"
#include "support/Wait.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace test {

inline std::string PadName(int number) {
    return base::Format("云手机%02d", number);
}

// The screenshots saved by the client that the tests start, by their paths under its screenshots' folder, in order.
inline std::vector<std::string> SavedShots() {
    std::vector<std::string> found;
    const std::filesystem::path root = base::FsPath(Client::DataFolder() + "ScreenShot");
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(root, error);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file())
            found.push_back(reinterpret_cast<const char*>(entry->path().lexically_relative(root).u8string().c_str()));
    }
    std::ranges::sort(found);
    return found;
}

// A control of the device's tile.
inline driver::Target OnTile(int number, const char* name = "pad_Btn") {
    return driver::Target(name).In(driver::Target("tile").Having("text=" + PadName(number)));
}

// Sees the window that shows the device, whichever process that is.
inline driver::Driver PlayWindowOf(int number) {
    return driver::Driver().InWindow(PadName(number));
}

// The window that Wine holds to lie over a picture at its middle or near one of its corners, where its marks are;
// none when it lies open.
inline HWND CoverOf(HWND window, const RECT& area) {
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, {0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}}) {
        if (const HWND over = GetAncestor(WindowFromPoint(driver::PointIn(area, x, y)), GA_ROOT); over != window)
            return over;
    }
    return nullptr;
}

// Brings the window to the front as its user would, without taking the keyboard.
inline void BringForward(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

// What the display does behind Wine's back, so that a window that Wine holds to be in front is not seen: the window
// manager may have raised another window, which bringing this one forward mends; or the compositor lost the window's
// place, which only restacking it on the display mends (driver::RestackOnDisplay). Once a second while the window goes
// unseen it brings the window forward, and every third time restacks it as well.
class Unseen {
public:
    enum class Step { kNone, kBroughtForward, kRestacked };

    explicit Unseen(HWND window) : m_window(window) {}

    Step Mend() {
        if (GetTickCount64() - m_lastAt < kEveryMs)
            return Step::kNone;
        m_lastAt = GetTickCount64();
        BringForward(m_window);
        return ++m_times % kRestackEvery == 0 && driver::RestackOnDisplay(m_window) ? Step::kRestacked
                                                                                    : Step::kBroughtForward;
    }

private:
    static constexpr ULONGLONG kEveryMs = 1000;
    static constexpr int kRestackEvery = 3;
    HWND m_window;
    ULONGLONG m_lastAt = GetTickCount64();
    int m_times = 0;
};

// Until the device's window is uncovered and shows a moving picture.
inline driver::Window WaitForVideo(int number) {
    const driver::Driver window = PlayWindowOf(number);
    const HWND handle = window.WaitWindow().handle;
    std::optional<int> firstSeen;
    Unseen unseen(handle);
    const bool moves = WaitFor([&] {
        const RECT video = window.Wait("video").rect;
        const auto seen = ReadPhoneOnScreen(video);
        if (!seen && !CoverOf(handle, video))
            unseen.Mend();
        if (seen && !firstSeen)
            firstSeen = seen->frameNumber;
        return seen && seen->frameNumber != firstSeen;
    });
    if (!moves) {
        throw std::runtime_error("no moving picture of " + PadName(number) +
                                 (firstSeen ? base::Format(": it stays at frame %d", *firstSeen)
                                            : ": no phone's picture is seen where its video is") +
                                 driver::Driver().DescribeScreen());
    }
    return window.WaitWindow();
}

// From the play window's more bar, on the client's side. Returns the location window once its page is there.
inline driver::Driver OpenLocation(const driver::Driver& client, const driver::Driver& window) {
    // A window that is still being put in its place closes its more bar as it moves.
    const driver::Driver moreBar = driver::Driver().InWindow("MoreBarWnd");
    for (int click = 0; click < 3 && !moreBar.Has("btn_gps"); ++click) {
        window.Click("btn_more_bar");
        (void)WaitFor([&] { return moreBar.Has("btn_gps"); }, std::chrono::seconds(3));
    }
    moreBar.Click("btn_gps");
    const driver::Driver dialog = client.InWindow("CGpsUI");
    dialog.Wait("web_gps");
    return dialog;
}

// From the device centre: every device of the list in one group. Returns the main window once it takes input.
inline driver::Driver PlayAllInGroup(const driver::Driver& ui) {
    ui.Wait(OnTile(1));
    ui.Click("opt_sel_all");
    ui.Click("btn_sync");
    WaitForVideo(1);
    ui.WaitGone("lab_load");
    return PlayWindowOf(1);
}

} // namespace test

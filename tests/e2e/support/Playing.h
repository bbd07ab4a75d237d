// Steps for those who play the demo account's devices through the real client. Devices are numbered from 1.
// Link test_play_client as well. A step that never succeeds throws.
#pragma once

#include "base/Text.h"
#include "driver/Driver.h"
#include "play/StandInClient.h"
#include "support/Wait.h"

#include <stdexcept>

namespace test {

inline std::string PadName(int number) {
    return base::Format("云手机%02d", number);
}

// A control of the device's tile.
inline driver::Target OnTile(int number, const char* name = "pad_Btn") {
    return driver::Target(name).In(driver::Target("tile").Having("text=" + PadName(number)));
}

// Sees the window that shows the device, whichever process that is.
inline driver::Driver PlayWindowOf(int number) {
    return driver::Driver().InWindow(PadName(number));
}

// Until the device's window is uncovered and shows a moving picture.
inline driver::Window WaitForVideo(int number) {
    const driver::Driver window = PlayWindowOf(number);
    std::optional<int> firstSeen;
    const bool moves = WaitFor([&] {
        const auto seen = ReadPhoneOnScreen(window.Wait("video").rect);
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

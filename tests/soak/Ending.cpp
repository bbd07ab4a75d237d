#include "soak/Ending.h"

#include "base/Text.h"
#include "soak/Boxes.h"
#include "soak/Host.h"
#include "soak/Looks.h"
#include "soak/PlayWindows.h"
#include "soak/Step.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <cstdio>
#include <string>

namespace soak {
namespace {

// How often the user tries to close the client before it counts as refusing to end.
constexpr int kCloseTries = 5;
// The client's icon in the notification area, which Wine shows in a window of its own on a desktop without a
// task bar. Only the client puts one there.
constexpr char kTrayIcon[] = "kind=__winex11_tray_icon";

// The settings page offers a user who has none yet to hide the client in the notification area on closing, and
// stores that choice once it has been opened, so that the close button may have hidden every window. The icon's menu
// quits only once nothing plays, and a click on the icon brings back every window, the hidden play windows too: the
// user closes those, hides the main window again and quits from the menu.
void QuitFromTray(const driver::Driver& ui, DWORD client) {
    std::printf("the client was hidden in the notification area; it is brought back and quit from there\n");
    const driver::Driver desktop;
    desktop.Click(kTrayIcon);
    const HWND main = ui.Wait("btn_header").window;
    constexpr int kMostPlayWindows = kDevices;
    for (int closed = 0; closed < kMostPlayWindows && !PlayWindows().empty(); ++closed) {
        ConfirmOpenBoxes(client);
        ClosePlayWindow(ui, PlayWindows().begin()->second.handle);
    }
    ConfirmOpenBoxes(client);
    ui.InWindow(main).Click("btn_close");
    if (!test::WaitFor([&] { return !IsWindowVisible(main); }))
        return;
    desktop.RightClick(kTrayIcon);
    ui.InWindow("TrayMenuUI").Click("btn_exit");
}

} // namespace

void EndClient(const driver::Driver& ui, const base::Process& client) {
    for (int tries = 0; tries < kCloseTries; ++tries) {
        ConfirmOpenBoxes(client.Id());
        if (InMainWindow(ui))
            ui.InWindow(ui.Wait("btn_header").window).Click("btn_close");
        else if (OnLoginPage(ui))
            ui.InWindow(ui.Wait("tab_login_type").window).Click("close_btn");
        else if (driver::Driver().Has(kTrayIcon))
            QuitFromTray(ui, client.Id());
        const bool ended = test::WaitFor([&] {
            ConfirmOpenBoxes(client.Id());
            return !client.IsRunning();
        });
        if (ended)
            return;
        std::printf("the client did not end when closed; it is closed again\n");
    }
    throw driver::Failure(base::Format("the client does not end when it is closed %d times", kCloseTries));
}

bool BrowserEnds() {
    const auto folder = BrowserFolder();
    if (!folder)
        return true;
    const auto running = [&] { return test::HostProcesses({"--remote-debugging-port", *folder}); };
    if (test::WaitFor([&] { return running().empty(); }))
        return true;
    std::printf("FAILED: the browser still runs after the client has ended\n");
    // Then what it wrote is whole when it is searched.
    for (const std::string& pid : running())
        KillHostProcess(pid);
    return false;
}

} // namespace soak

// The soak's actions that break in on the client: killing a viewer, the browser, the simulator and the upload servers,
// and minimising and restoring the main window.
#include "soak/Soak.h"

#include "base/Handles.h"
#include "base/Text.h"
#include "e2e/Playing.h"
#include "soak/Boxes.h"
#include "soak/Host.h"
#include "soak/PlayWindows.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace soak {
namespace {

using namespace std::chrono_literals;
using driver::Target;

// The longest outage of the simulator.
constexpr int kMostOutageMs = 5000;
// A client that was logged in learns that its login has gone when it next asks the service, which its main window
// does every minute.
constexpr auto kSessionNews = std::chrono::minutes(3);

} // namespace

void Soak::KillViewer() {
    const auto [number, window] = AnyPlayWindow();
    // The window of group control belongs to the client itself.
    Need(std::ranges::count(test::ProcessesNamed(kViewer), window.pid) > 0, "the window is the client's own");
    const base::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, window.pid));
    Need(process != nullptr, "the viewer has gone");
    TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), 10000);
    const Target playing = test::OnTile(number, "lab_play_ico");
    if (!test::WaitFor([&] { return !Shows(m_ui, playing); }))
        throw driver::Failure("the tile of a killed viewer's device still plays");
}

void Soak::KillBrowser() {
    const auto folder = BrowserFolder();
    Need(folder.has_value(), "the browser's folder is unknown");
    const auto browsers = test::HostProcesses({"--remote-debugging-port", *folder});
    Need(!browsers.empty(), "no browser runs");
    TakeWhatTheSimulatorSaw();
    for (const std::string& pid : browsers) {
        if (!soak::KillHostProcess(pid))
            throw driver::Failure("the browser does not end");
    }
}

// An outage of the service and its phones: the simulator ends at once and comes back a moment later at the same
// addresses, having forgotten every session and every phone's stream.
void Soak::KillSimulator() {
    const bool loggedIn = InMainWindow() || !m_account.empty();
    const size_t playing = PlayWindows().size();
    TakeWhatTheSimulatorSaw();
    m_simulator.Kill();
    const int outageMs = Pick(0, kMostOutageMs);
    Note(base::Format("down for %.1f s, ", outageMs / 1000.0) +
         (loggedIn ? base::Format("logged in, %zu playing", playing) : "on the login page"));
    // The outage itself, not a wait for something to happen.
    Sleep(static_cast<DWORD>(outageMs));
    m_simulator.Restart();
    m_seen.Restarted();
    PrepareService();
    SettleAfterOutage(loggedIn);
    m_transfers.AccountLeft();
}

// Settled is the login page with no box and no play window: a client that was logged in has to tell its user, when
// it next asks the service, that the login has gone, and end its play. Boxes are confirmed as they come.
void Soak::SettleAfterOutage(bool loggedIn) {
    std::vector<std::string> told;
    const auto settled = [&] {
        for (std::string& text : ConfirmOpenBoxes(ClientId()))
            told.push_back(std::move(text));
        return !m_client->Process().IsRunning() ||
               (OnLoginPage() && OpenBoxes(ClientId()).empty() && PlayWindows().empty());
    };
    const auto asked = Clock::now();
    const bool done = test::WaitFor(settled, loggedIn ? std::chrono::milliseconds(kSessionNews)
                                                      : std::chrono::milliseconds(test::kPatience));
    for (const std::string& text : told)
        Note("told " + text);
    std::printf("%6.1f min  the simulator was killed (%s); settled %.0f s after it came back\n", Minutes(),
                m_note.c_str(), std::chrono::duration<double>(Clock::now() - asked).count());
    if (!done) {
        throw driver::Failure(base::Format("after the outage the client shows %s with %zu play windows and %zu boxes",
                                           OnLoginPage() ? "its login page" : "no login page", PlayWindows().size(),
                                           OpenBoxes(ClientId()).size()));
    }
    m_account.clear();
}

// With none under way, the user starts an upload while the servers are away.
void Soak::KillUploadServers() {
    std::function<void()> startUpload;
    if (!m_transfers.UploadsUnderWay()) {
        Need(AtHome() && m_account == "demo", "no upload under way");
        const bool toPhones = Pick(0, 1) == 0;
        Note(toPhones ? "to the phones" : "to the disk");
        startUpload = [this, toPhones] {
            if (toPhones)
                m_transfers.UploadToPhones(m_ui, m_random);
            else
                m_transfers.UploadToDisk(m_ui, m_random);
        };
    }
    Note(m_transfers.KillUploadServers(m_random, startUpload));
}

void Soak::MinimiseAndRestore() {
    Need(InMainWindow(), "not in the main window");
    const HWND main = m_ui.Wait("btn_header").window;
    m_ui.Click("btn_min");
    if (!test::WaitFor([&] { return IsIconic(main) != FALSE; }))
        throw driver::Failure("the main window does not minimise");
    PostMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (!test::WaitFor([&] { return IsIconic(main) == FALSE; }))
        throw driver::Failure("the main window does not come back");
    m_ui.Wait("btn_header");
}

} // namespace soak

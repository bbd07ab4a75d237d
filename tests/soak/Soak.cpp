#include "soak/Soak.h"

#include "base/CurrentUser.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Process.h"
#include "base/Text.h"
#include "base/UserSettings.h"
#include "driver/Desktop.h"
#include "driver/Report.h"
#include "driver/Sighting.h"
#include "e2e/Playing.h"
#include "e2e/Providers.h"
#include "soak/Host.h"
#include "soak/Windows.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <algorithm>
#include <cstdio>

namespace soak {
namespace {

using namespace std::chrono_literals;
using driver::Target;

constexpr int kDevices = 12;
// Tiles of the demo account that show without scrolling.
constexpr int kPlayable = 6;
constexpr int kMostWindows = 4;
// The first device of the list, which leads a group of them all.
constexpr int kGroupLeader = 1;
constexpr char kDemoPassword[] = "demo1234";
constexpr char kOtherPassword[] = "other1234";
constexpr char kPlayer[] = "TessarunePlayer.exe";
constexpr char kViewer[] = "PadViewer.exe";
constexpr char kKnobs[] = R"({"previews": false})";
// The longest outage of the simulator.
constexpr int kMostOutageMs = 5000;
// A client that was logged in learns that its login has gone when it next asks the service, which its main window
// does every minute.
constexpr auto kSessionNews = std::chrono::minutes(3);
// How often the user tries to close the client before it counts as refusing to end.
constexpr int kCloseTries = 5;
// The client's icon in the notification area, which Wine shows in a window of its own on a desktop without a
// task bar. Only the client puts one there.
constexpr char kTrayIcon[] = "kind=__winex11_tray_icon";

using test::kWeChat;

std::string PadCode(int number) {
    return base::Format("PAD%04d", number);
}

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

// A tool that does not fit into the bar is behind its last button.
void ClickTool(const driver::Driver& viewer, const char* name) {
    if (!Shows(viewer, name))
        viewer.Click("btn_more_bar");
    viewer.Click(name);
}

} // namespace

Soak::Soak(uint64_t seed, std::chrono::minutes length)
    : m_seed(seed), m_length(length), m_random(seed), m_simulator{kDevices}, m_transfers(m_simulator) {
    m_simulator.SetKnobs(kKnobs);
    m_transfers.PrepareService();
    // As a user who arranges the windows often has it: the arrangement's button first in the play window's bar. It
    // has no place behind the bar's last button, and further down the bar it finds no room at the window's usual size.
    // The user's folder is named by what the login went by: the account, the phone number, or for a login through the
    // browser the user's number.
    const int64_t demo = m_simulator.Device("PAD0001")["userId"].asInt64();
    for (const std::string& name : {std::string("demo"), std::string("13800000000"), std::to_string(demo)}) {
        base::SetCurrentUser({demo, name});
        prefs::Set(prefs::kToolBar, "14");
    }
    base::SetCurrentUser({});
    m_start = Clock::now();
    m_startFileTime = NowAsFileTime();
}

const std::vector<Soak::Action>& Soak::Actions() {
    static const std::vector<Soak::Action> actions{
        {"log in by password", 6, &Soak::LogInByPassword},
        {"log in by SMS", 3, &Soak::LogInBySms},
        {"log in through the browser", 2, &Soak::LogInOutside},
        {"log out", 2, &Soak::LogOut},
        {"play", 10, &Soak::Play},
        {"type text", 6, &Soak::TypeText},
        {"tap", 8, &Soak::Tap},
        {"swipe", 5, &Soak::Swipe},
        {"rotate", 4, &Soak::Rotate},
        {"drop a stream", 2, &Soak::DropStream},
        {"next or previous device", 4, &Soak::NextOrPreviousDevice},
        {"arrange", 2, &Soak::Arrange},
        {"close a play window", 5, &Soak::CloseWindow},
        {"start group control", 2, &Soak::StartGroup},
        {"end group control", 3, &Soak::EndGroup},
        {"switch account", 2, &Soak::SwitchAccount},
        {"kill a viewer", 3, &Soak::KillViewer},
        {"kill the browser", 1, &Soak::KillBrowser},
        {"kill the simulator", 1, &Soak::KillSimulator},
        {"minimise and restore", 2, &Soak::MinimiseAndRestore},
        {"upload to the phones", 3, &Soak::UploadToPhones},
        {"upload to the cloud disk", 3, &Soak::UploadToDisk},
        {"download from the disk", 3, &Soak::Download},
        {"kill the upload servers", 3, &Soak::KillUploadServers},
        {"pay in the cashier", 2, &Soak::PayInCashier},
        {"change settings", 3, &Soak::ChangeSettings},
        {"open and close a window", 8, &Soak::OpenAndCloseAWindow},
        {"record a phone", 1, &Soak::RecordAPhone},
    };
    return actions;
}

std::map<int, driver::Window> Soak::PlayWindows() const {
    std::map<int, driver::Window> windows;
    for (const driver::Window& window : driver::Driver().Windows()) {
        for (int number = 1; number <= kDevices; ++number) {
            if (window.isKit && window.title == test::PadName(number))
                windows.emplace(number, window);
        }
    }
    return windows;
}

std::pair<int, driver::Window> Soak::AnyPlayWindow() {
    const auto windows = PlayWindows();
    Need(!windows.empty(), "no play window");
    auto chosen = windows.begin();
    std::advance(chosen, Pick(0, static_cast<int>(windows.size()) - 1));
    Note(PadCode(chosen->first));
    return *chosen;
}

void Soak::ConfirmBox(const std::string& text) const {
    const driver::Driver box = m_ui.InWindow(m_ui.InWindow("MsgBox").Wait("text=" + text).window);
    box.Click("yes_button");
    box.WaitNoWindow();
}

std::vector<OpenBox> Soak::OpenBoxes() const {
    const std::vector<DWORD> viewers = test::ProcessesNamed(kViewer);
    std::vector<OpenBox> boxes;
    for (const driver::Window& window : driver::Driver().Windows()) {
        const bool ours = window.pid == m_client->Process().Id() || std::ranges::count(viewers, window.pid);
        if (!ours || !window.isKit)
            continue;
        const auto named = [&](const char* name) {
            return std::ranges::find(window.controls, std::string(name), &driver::Control::name);
        };
        // Its text is in one of the two, whichever it shows.
        auto text = named("Msg");
        if (text == window.controls.end())
            text = named("rich_msg");
        if (named("yes_button") == window.controls.end())
            continue;
        std::wstring over(256, L'\0');
        over.resize(GetWindowTextW(GetWindow(window.handle, GW_OWNER), over.data(), static_cast<int>(over.size())));
        boxes.push_back({window.handle, (text == window.controls.end() ? std::string() : text->text) +
                                            (over.empty() ? "" : " over " + W2U(over))});
    }
    return boxes;
}

// The frontmost first, and the boxes are looked at again after each: one that comes meanwhile may lie over another.
std::vector<std::string> Soak::ConfirmOpenBoxes() const {
    constexpr int kMostBoxes = 12;
    std::vector<std::string> texts;
    for (int confirmed = 0; confirmed < kMostBoxes; ++confirmed) {
        const std::vector<OpenBox> boxes = OpenBoxes();
        if (boxes.empty())
            break;
        const OpenBox& box = boxes.front();
        texts.push_back(box.text);
        try {
            const driver::Driver inBox = driver::Driver().Within(10s).InWindow(box.window);
            inBox.Click("yes_button");
            inBox.WaitNoWindow();
        } catch (const driver::Failure&) {
            // It may have closed by itself meanwhile, as a play window's does when the main window ends play, or
            // another box may have come over it.
            const std::vector<OpenBox> now = OpenBoxes();
            if (IsWindow(box.window) && IsWindowVisible(box.window) && !now.empty() && now.front().window == box.window)
                throw;
        }
    }
    return texts;
}

void Soak::LogInByPassword() {
    Need(OnLoginPage(), "not on the login page");
    const bool demo = Pick(0, 2) != 0;
    m_client->SubmitLogin(demo ? "demo" : "other", demo ? kDemoPassword : kOtherPassword);
    WaitLoggedIn();
    m_account = demo ? "demo" : "other";
}

void Soak::LogInBySms() {
    Need(OnLoginPage(), "not on the login page");
    m_ui.Wait("tab_login_type");
    if (Shows(m_ui, "btn_sms_login"))
        m_ui.Click("btn_sms_login");
    const bool demo = Pick(0, 2) != 0;
    m_ui.Type("edit_phone", demo ? "13800000000" : "13800000001");
    if (m_ui.Wait("btn_get_sms").enabled) {
        const driver::Sighting sent(m_ui.InWindow("MsgTip"), "text=短信发送成功");
        m_ui.Click("btn_get_sms");
        sent.Wait();
    }
    m_ui.Type("edit_sms_code", "123456");
    m_ui.Click("btn_login_by_phone");
    WaitLoggedIn();
    m_account = demo ? "demo" : "other";
}

// Through a provider's consent page in the browser; now and then the browser is killed on the way, and a click on
// the page that says so loads it again.
void Soak::LogInOutside() {
    Need(OnLoginPage(), "not on the login page");
    m_ui.Click(kWeChat.button);
    if (!test::WaitFor([&] { return ShowsConsent(); }))
        throw driver::Failure("the consent page does not show");
    const auto folder = BrowserFolder();
    if (folder && Pick(0, 2) == 0) {
        // The next browser clears the profile that this one wrote.
        TakeWhatTheSimulatorSaw();
        for (const std::string& pid : test::HostProcesses({"--remote-debugging-port", *folder}))
            soak::KillHostProcess(pid);
        m_ui.InWindow(kWeChat.window).SaveShot("soak-browser-killed");
        // A corner, since the page's middle agrees once it is back.
        bool reloaded = false;
        for (int tries = 0; tries < 3 && !reloaded; ++tries) {
            m_ui.Click(Target(kWeChat.page).At(0.1, 0.1));
            reloaded = test::WaitFor([&] { return ShowsConsent(); }, 10s);
        }
        if (!reloaded)
            throw driver::Failure("the consent page does not come back after the browser ended");
    }
    m_ui.Click(driver::PointIn(m_ui.Wait(kWeChat.page).rect));
    m_ui.InWindow(kWeChat.window).WaitNoWindow();
    WaitLoggedIn();
    m_account = "demo";
}

void Soak::LogOut() {
    Need(InMainWindow(), "not in the main window");
    m_ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    // The question about transfers under way comes a moment after the logout's own, later on a busy machine.
    if (!test::WaitFor([&] {
            LeaveAccount();
            return OnLoginPage();
        }))
        throw driver::Failure("the login page does not come after a logout");
    m_account.clear();
}

// Transfers under way make the client ask whether to end them; the user agrees.
void Soak::LeaveAccount() {
    for (const std::string& text : ConfirmOpenBoxes())
        Note("told " + text);
    m_transfers.AccountLeft();
}

void Soak::UploadToPhones() {
    Need(AtHome() && m_account == "demo", "no devices to upload to");
    m_transfers.UploadToPhones(m_ui, m_random);
}

void Soak::UploadToDisk() {
    Need(AtHome() && m_account == "demo", "not the demo account's disk");
    m_transfers.UploadToDisk(m_ui, m_random);
}

void Soak::Download() {
    Need(AtHome() && m_account == "demo", "not the demo account's disk");
    m_transfers.Download(m_ui, m_random);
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

void Soak::PayInCashier() {
    Need(AtHome() && m_account == "demo", "no device to renew");
    Note(soak::PayInCashier(m_ui, m_simulator, m_random, Pick(1, kPlayable)));
}

void Soak::ChangeSettings() {
    Need(AtHome(), "not in the main window");
    Note(soak::ChangeSettings(m_ui, m_random, m_pressed));
}

void Soak::OpenAndCloseAWindow() {
    Need(AtHome(), "not in the main window");
    Note(soak::OpenAndCloseAWindow(m_ui, m_random, Pick(1, kPlayable), m_account == "demo"));
}

void Soak::RecordAPhone() {
    Need(AtHome() && m_account == "demo", "no devices to record");
    const int number = Pick(1, kPlayable);
    Need(!PlayWindows().contains(number) && PlayWindows().size() < kMostWindows, "the device plays already");
    Note(PadCode(number));
    soak::RecordAPhone(m_ui, number);
    m_touched.insert(number);
}

void Soak::Play() {
    Need(InMainWindow() && m_account == "demo", "no devices to play");
    Need(PlayWindows().size() < kMostWindows, "enough windows play");
    const int number = Pick(1, kPlayable);
    Note(PadCode(number) + (InGroup() ? " in group control" : ""));
    m_ui.Click(test::OnTile(number));
    SeeVideo(number);
    m_touched.insert(number);
}

void Soak::TypeText() {
    const auto [number, window] = AnyPlayWindow();
    static constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyz";
    std::string text = "q";
    for (int i = 0; i < 9; ++i)
        text += kLetters[Pick(0, kLetters.size() - 1)];
    if (Pick(0, 1) == 0)
        text += "云端输入";
    m_typed.push_back(text);
    const driver::Driver viewer = driver::Driver().InWindow(window.handle);
    viewer.Click("video");
    viewer.TypeText(text);
}

void Soak::Tap() {
    const auto [number, window] = AnyPlayWindow();
    driver::Driver().InWindow(window.handle).Click(Target("video").At(Fraction(0.1, 0.9), Fraction(0.1, 0.9)));
}

void Soak::Swipe() {
    const auto [number, window] = AnyPlayWindow();
    const double x = Fraction(0.2, 0.8);
    driver::Driver()
        .InWindow(window.handle)
        .Drag(Target("video").At(x, Fraction(0.6, 0.9)), Target("video").At(x, Fraction(0.1, 0.4)));
}

void Soak::Rotate() {
    const auto [number, window] = AnyPlayWindow();
    const int rotation = Pick(0, 3);
    Note("to " + std::to_string(rotation));
    m_simulator.Post("/sim/devices/" + PadCode(number) + "/events",
                     base::JsonObject({{"kind", "rotate"}, {"rotation", rotation}}));
    SeeVideo(number);
}

void Soak::DropStream() {
    const auto [number, window] = AnyPlayWindow();
    m_simulator.Post("/sim/devices/" + PadCode(number) + "/events", base::JsonObject({{"kind", "disconnect"}}));
    // The window either plays again or tells the user that the phone has gone, which the user confirms. Its picture
    // is looked at as the user looks at it, who brings it forward again when another window lies above it on the
    // screen while the system holds it in front.
    const driver::Driver viewer = driver::Driver().InProcess(window.pid);
    const Target told("text=确定");
    const HWND handle = window.handle;
    try {
        SeeVideo(number, [&] { return !IsWindow(handle) || viewer.Has(told); });
    } catch (const driver::Failure& failure) {
        throw driver::Failure(std::string("a window whose stream dropped neither plays again nor tells so: ") +
                              failure.what());
    }
    if (!Shows(viewer, told))
        return;
    // A window that tells so has no way back to its phone and closes once told. The main window of group control
    // takes the second window and the group with it; the second window goes alone.
    const bool leads = number == kGroupLeader && InGroup();
    viewer.Click(told);
    viewer.WaitGone(told);
    driver::Driver().Within(60s).InWindow(handle).WaitNoWindow();
    Note(leads ? "told, the main window of group control closed" : "told, closed");
    if (!leads)
        return;
    const auto groupWindows = [&] {
        return std::ranges::count(PlayWindows(), m_client->Process().Id(),
                                  [](const auto& entry) { return entry.second.pid; });
    };
    if (!test::WaitFor([&] { return groupWindows() == 0; }))
        throw driver::Failure("the second window of group control stays after the main window closed");
    if (!test::WaitFor([&] { return !InGroup(); }))
        throw driver::Failure("group control goes on after its windows closed");
    Note("group control ended");
}

void Soak::NextOrPreviousDevice() {
    const auto [number, window] = AnyPlayWindow();
    Need(!InGroup(), "group control");
    const driver::Driver viewer = driver::Driver().InProcess(window.pid);
    ClickTool(viewer, Pick(0, 1) == 0 ? "btn_next_dev" : "btn_front_dev");
    // The window either shows another device or tells that there is none further.
    const int former = number;
    const bool settled = test::WaitFor(
        [&] {
            const auto windows = PlayWindows();
            return !windows.contains(former) || viewer.Has("text=当前已是第一台") ||
                   viewer.Has("text=当前已是最后一台");
        },
        10s);
    if (settled) {
        for (const auto& [shown, _] : PlayWindows())
            m_touched.insert(shown);
    }
}

void Soak::Arrange() {
    Need(PlayWindows().size() >= 2, "nothing to arrange");
    const driver::Driver viewer = driver::Driver().InProcess(AnyPlayWindow().second.pid);
    viewer.Click("btn_rank");
}

void Soak::CloseWindow() {
    ClosePlayWindow(AnyPlayWindow().second.handle);
}

void Soak::ClosePlayWindow(HWND handle) const {
    const driver::Driver viewer = driver::Driver().InWindow(handle);
    viewer.Click("close_btn");
    if (test::WaitFor([&] { return m_ui.Has("text=关闭主控云机") || !IsWindow(handle); }) &&
        Shows(m_ui, "text=关闭主控云机"))
        m_ui.Click("btn_ok");
    viewer.WaitNoWindow();
}

void Soak::StartGroup() {
    Need(InMainWindow() && m_account == "demo", "no devices to control");
    Need(!InGroup() && PlayWindows().empty(), "windows play already");
    m_ui.Wait(test::OnTile(1));
    if (!m_ui.Wait("opt_sel_all").selected)
        m_ui.Click("opt_sel_all");
    m_ui.Click("btn_sync");
    // The leading window opens where the device's window was last, which may reach past the screen.
    SeeVideo(kGroupLeader);
    m_ui.WaitGone("lab_load");
    m_grouped = true;
    for (int number = 1; number <= kDevices; ++number)
        m_touched.insert(number);
}

void Soak::EndGroup() {
    Need(InMainWindow() && InGroup(), "no group control");
    m_ui.Click("btn_sync");
    m_ui.WaitSelected("btn_sync", false);
}

void Soak::SwitchAccount() {
    Need(InMainWindow() && !m_account.empty(), "not in the main window");
    const bool toOther = m_account == "demo";
    m_ui.Click("btn_header");
    m_ui.InWindow("PersonalDataUI").Click("btn_switch_account");
    const driver::Driver chooser = m_ui.InWindow("SwitchAccountUI");
    chooser.Wait("btn_login");
    const std::string id = toOther ? "ID: 88010002" : "ID: 88010001";
    if (Shows(chooser, "text=" + id)) {
        chooser.Click("text=" + id);
        chooser.Click("btn_login");
        CloseAllIfAsked();
    } else {
        chooser.Click("btn_add");
        CloseAllIfAsked();
        const driver::Driver login = m_ui.InWindow("SwithLoginUI");
        // Transfers under way make the client ask first. The window opens on the tab that was used last.
        std::ignore = test::WaitFor([&] {
            LeaveAccount();
            return login.Has("tab_login_type");
        });
        login.Wait("tab_login_type");
        if (Shows(login, "btn_pwd_login"))
            login.Click("btn_pwd_login");
        login.Type("edit_account", toOther ? "other" : "demo");
        login.Type("edit_pwd", toOther ? kOtherPassword : kDemoPassword);
        login.Click("btn_login");
    }
    const Target name = Target("lab_user_name").Having(std::string("text=") + (toOther ? "另一位用户" : "演示用户"));
    if (!test::WaitFor([&] {
            LeaveAccount();
            return m_ui.Has(name);
        }))
        throw driver::Failure("the header does not show the account switched to");
    m_account = toOther ? "other" : "demo";
}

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
    m_simulator.SetKnobs(kKnobs);
    m_transfers.PrepareService();
    // As a user who arranges the windows often has it: the arrangement's button first in the play window's bar. It
    // has no place behind the bar's last button, and further down the bar it finds no room at the window's usual size.
    // The user's folder is named by what the login went by: the account, the phone number, or for a login through the
    // browser the user's number.
    const int64_t demo = m_simulator.Device("PAD0001")["userId"].asInt64();
    for (const std::string& name : {std::string("demo"), std::string("13800000000"), std::to_string(demo)}) {
        base::SetCurrentUser({demo, name});
        prefs::Set(prefs::kToolBar, "14");
    }
    base::SetCurrentUser({});
    SettleAfterOutage(loggedIn);
    m_transfers.AccountLeft();
}

// Settled is the login page with no box and no play window: a client that was logged in has to tell its user, when
// it next asks the service, that the login has gone, and end its play. Boxes are confirmed as they come.
void Soak::SettleAfterOutage(bool loggedIn) {
    std::vector<std::string> told;
    const auto settled = [&] {
        for (std::string& text : ConfirmOpenBoxes())
            told.push_back(std::move(text));
        return !m_client->Process().IsRunning() || (OnLoginPage() && OpenBoxes().empty() && PlayWindows().empty());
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
                                           OpenBoxes().size()));
    }
    m_account.clear();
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

void Soak::PrintLastSteps() const {
    std::printf("the last steps:\n");
    for (const std::string& step : m_lastSteps)
        std::printf("  %s\n", step.c_str());
}

// Front to back, as they lie on the screen.
void Soak::PrintWindows() {
    const HWND front = GetForegroundWindow();
    std::printf("the windows, frontmost first:\n");
    for (const driver::Window& window : driver::Driver().Within(5s).Windows()) {
        if (!window.isSolid || !IsWindowVisible(window.handle))
            continue;
        const LONG_PTR style = GetWindowLongPtrW(window.handle, GWL_EXSTYLE);
        std::printf("  %s \"%s\" of process %lu at %ld,%ld %ldx%ld%s%s%s%s%s\n", window.className.c_str(),
                    window.title.c_str(), window.pid, window.rect.left, window.rect.top, driver::Width(window.rect),
                    driver::Height(window.rect), window.handle == front ? ", in front" : "",
                    style & WS_EX_TOPMOST ? ", on top" : "", style & WS_EX_LAYERED ? ", layered" : "",
                    IsIconic(window.handle) ? ", minimised" : "", window.answered ? "" : ", not answering");
    }
}

// The stacking that the desktop itself keeps, which the screen shows. The windows' own order above is Wine's, which
// the window manager may not have followed.
void Soak::SaveDesktopStacking(const std::string& name) {
    if (driver::SaveDesktopStacking(base::EnvironmentVariable("TESSARUNE_SHOTS") + "/" + name + "-stacking.txt"))
        std::printf("the desktop's stacking, frontmost first: build/shots/%s-stacking.txt\n", name.c_str());
}

void Soak::CheckAnswering(const char* after) {
    if (!m_client->Process().IsRunning())
        throw driver::Failure("the client has ended");
    const std::vector<DWORD> viewers = test::ProcessesNamed(kViewer);
    // Every window that was silent at some look is named, since all have answered by the time that one is slow.
    std::vector<std::string> slow;
    const auto silent = [&] {
        std::vector<std::string> names;
        for (const driver::Window& window : driver::Driver().Windows()) {
            const bool ours = window.pid == m_client->Process().Id() || std::ranges::count(viewers, window.pid);
            if (!ours || !window.isKit || window.answered)
                continue;
            names.push_back(driver::Summarise(window));
            if (!std::ranges::count(slow, names.back()))
                slow.push_back(names.back());
        }
        return names;
    };
    std::vector<std::string> names;
    const auto asked = Clock::now();
    if (!test::WaitFor([&] { return (names = silent()).empty(); }, 60s)) {
        // What each thread of the silent programs waits on, while they still wait.
        const std::string stacks = base::Format("soak-%llu-stacks.txt", static_cast<unsigned long long>(m_seed));
        const bool saved = SaveStacks(base::EnvironmentVariable("TESSARUNE_SHOTS") + "/" + stacks);
        throw driver::Failure("windows do not answer for a minute: " + base::Join(names, ", ") +
                              (saved ? "\nthe programs' threads: build/shots/" + stacks : ""));
    }
    if (const auto silence = Clock::now() - asked; silence > 5s) {
        ++m_slow;
        std::printf("slow: windows answered %.1f s late after %s: %s\n", std::chrono::duration<double>(silence).count(),
                    after, base::Join(slow, ", ").c_str());
    }
}

void Soak::CheckNoTouchHeld() const {
    std::string held;
    const auto balanced = [&] {
        held.clear();
        for (const int number : m_touched) {
            bool down = false;
            for (const Json::Value& record : m_simulator.Get("/sim/devices/" + PadCode(number) + "/input")) {
                if (record["kind"].asString() != "touch")
                    continue;
                const Json::Value& action = record["action"];
                if (action == 0 || action == "down" || action == "Down")
                    down = true;
                else if (action == 1 || action == "up" || action == "Up")
                    down = false;
            }
            if (down)
                held += " " + PadCode(number);
        }
        return held.empty();
    };
    if (!test::WaitFor(balanced, 5s))
        throw driver::Failure("a touch is held on" + held);
}

void Soak::CheckNoWindowLeft() const {
    if (const auto window = soak::WindowLeftOpen(m_ui))
        throw driver::Failure("the window " + *window + " stands open after the step");
}

bool Soak::TakeSample() {
    const auto use = soak::UseOf(m_client->Process().Handle(), base::ProgramFolder() + kPlayer);
    // The pools of a login end with it.
    if (OnLoginPage())
        m_grouped = false;
    if (use)
        m_costs.Add({Minutes(), *use, InGroup(), InMainWindow(), m_grouped, static_cast<int>(PlayWindows().size())});
    return use.has_value();
}

bool Soak::BrowserEnds() const {
    const auto folder = BrowserFolder();
    if (!folder)
        return true;
    const auto running = [&] { return test::HostProcesses({"--remote-debugging-port", *folder}); };
    if (test::WaitFor([&] { return running().empty(); }))
        return true;
    std::printf("FAILED: the browser still runs after the client has ended\n");
    // Then what it wrote is whole when it is searched.
    for (const std::string& pid : running())
        soak::KillHostProcess(pid);
    return false;
}

std::optional<std::string> Soak::BrowserFolder() const {
    const auto folder = driver::HostPath(base::ProgramFolder());
    return folder ? std::optional(*folder + "tempCef") : std::nullopt;
}

FILETIME Soak::NowAsFileTime() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return now;
}

// As its user ends it: the main window by its close button, which ends play first, the login page by closing it,
// whatever box the client asks confirmed. A user whom the client asks to close play windows first tries again.
void Soak::EndClient() {
    for (int tries = 0; tries < kCloseTries; ++tries) {
        ConfirmOpenBoxes();
        if (InMainWindow())
            m_ui.InWindow(m_ui.Wait("btn_header").window).Click("btn_close");
        else if (OnLoginPage())
            m_ui.InWindow(m_ui.Wait("tab_login_type").window).Click("close_btn");
        else if (driver::Driver().Has(kTrayIcon))
            QuitFromTray();
        const bool ended = test::WaitFor([&] {
            ConfirmOpenBoxes();
            return !m_client->Process().IsRunning();
        });
        if (ended)
            return;
        std::printf("the client did not end when closed; it is closed again\n");
    }
    throw driver::Failure(base::Format("the client does not end when it is closed %d times", kCloseTries));
}

// The settings page offers a user who has none yet to hide the client in the notification area on closing, and
// stores that choice once it has been opened, so that the close button may have hidden every window. The icon's menu
// quits only once nothing plays, and a click on the icon brings back every window, the hidden play windows too: the
// user closes those, hides the main window again and quits from the menu.
void Soak::QuitFromTray() const {
    std::printf("the client was hidden in the notification area; it is brought back and quit from there\n");
    const driver::Driver desktop;
    desktop.Click(kTrayIcon);
    const HWND main = m_ui.Wait("btn_header").window;
    constexpr int kMostPlayWindows = kDevices;
    for (int closed = 0; closed < kMostPlayWindows && !PlayWindows().empty(); ++closed) {
        ConfirmOpenBoxes();
        ClosePlayWindow(PlayWindows().begin()->second.handle);
    }
    ConfirmOpenBoxes();
    m_ui.InWindow(main).Click("btn_close");
    if (!test::WaitFor([&] { return !IsWindowVisible(main); }))
        return;
    desktop.RightClick(kTrayIcon);
    m_ui.InWindow("TrayMenuUI").Click("btn_exit");
}

const std::vector<std::string>& Soak::Passwords() {
    static const std::vector<std::string> passwords{kDemoPassword, kOtherPassword};
    return passwords;
}

bool Soak::LeavesNoSecret() {
    TakeWhatTheSimulatorSaw();
    return soak::LeavesNoSecret(Passwords(), m_seen, m_typed, m_startFileTime, Transfers::Folder());
}

void Soak::CloseAllIfAsked() const {
    const driver::Driver ask = m_ui.InWindow("PlayCloseUI");
    if (test::WaitFor([&] { return ask.Has("close_all_btn"); }, 3s)) {
        ask.Click("close_all_btn");
        ask.WaitNoWindow();
    }
}

void Soak::SeeVideo(int number, const std::function<bool()>& settledOtherwise) const {
    const driver::Driver viewer = test::PlayWindowOf(number);
    const HWND window = viewer.WaitWindow().handle;
    if (IsIconic(window)) {
        std::printf("the window of %s was minimised; its tile brings it back\n", PadCode(number).c_str());
        m_ui.Click(test::OnTile(number));
    }
    viewer.Activate();
    std::optional<int> firstSeen;
    std::string cover;
    bool onTop = false;
    test::Unseen unseen(window);
    constexpr int kTileClickEvery = 5;
    int unseenSteps = 0;
    bool otherwise = false;
    const bool moves = test::WaitFor([&] {
        if (settledOtherwise && settledOtherwise())
            return otherwise = true;
        const RECT video = viewer.Wait("video").rect;
        if (const HWND over = test::CoverOf(window, video)) {
            onTop = StaysOnTop(over) && !StaysOnTop(window);
            const std::string named = driver::Summarise(driver::DescribeWindow(over));
            if (std::exchange(cover, named) != named && !onTop) {
                std::printf("the window of %s came under %s; it is brought to the front again\n",
                            PadCode(number).c_str(), named.c_str());
            }
            firstSeen.reset();
            if (!onTop) {
                test::BringForward(window);
                SetForegroundWindow(window);
            }
            return onTop;
        }
        cover.clear();
        // A window turned on its side near an edge may reach past the screen; the user drags it back.
        if (const RECT inside = OnScreen(video); !EqualRect(&inside, &video)) {
            RECT frame{};
            GetWindowRect(window, &frame);
            SetWindowPos(window, nullptr, frame.left + inside.left - video.left, frame.top + inside.top - video.top, 0,
                         0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            firstSeen.reset();
            return false;
        }
        const auto seen = test::ReadPhoneOnScreen(video);
        // Wine holds this window to be in front while the screen does not show it. The window manager may have raised
        // another window behind Wine's back, as when a viewer ends and it passes the focus on, or a window of the main
        // window closes and gives it back; or the compositor lost the window's place. The user brings it to the front
        // again, and when that is not enough clicks its device's tile, which brings its window forward.
        const test::Unseen::Step step = seen ? test::Unseen::Step::kNone : unseen.Mend();
        if (step == test::Unseen::Step::kRestacked)
            std::printf("the window of %s is not to be seen; the display restacks it\n", PadCode(number).c_str());
        if (step != test::Unseen::Step::kNone && ++unseenSteps % kTileClickEvery == 0 &&
            m_ui.Has(test::OnTile(number))) {
            std::printf("the window of %s is not to be seen; its tile brings it forward\n", PadCode(number).c_str());
            m_ui.Click(test::OnTile(number));
        }
        if (seen && !firstSeen)
            firstSeen = seen->frameNumber;
        return seen && seen->frameNumber != firstSeen;
    });
    if (otherwise)
        return;
    if (onTop) {
        std::printf("the picture of %s is covered by %s, which stays on top, and goes unjudged\n",
                    PadCode(number).c_str(), cover.c_str());
        return;
    }
    if (!moves) {
        throw driver::Failure("no moving picture of " + test::PadName(number) +
                              (!cover.empty() ? ": it stays under " + cover
                               : firstSeen    ? base::Format(": it stays at frame %d", *firstSeen)
                                              : ": no phone's picture is seen where its video is"));
    }
}

bool Soak::ShowsConsent() const {
    return driver::Screenshot(m_ui.Wait(kWeChat.page).rect).Count(kWeChat.colour) > 5000;
}

} // namespace soak

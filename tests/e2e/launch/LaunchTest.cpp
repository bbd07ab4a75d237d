// The main road, with the real client, real viewers and real input.

#include "base/CurrentUser.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/HotKeyManger.h"
#include "base/ScopeExit.h"
#include "channel/ViewerStart.h"
#include "driver/Desktop.h"
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"
#include "play/Arrangement.h"
#include "shell/WindowMessages.h"
#include "support/Processes.h"

#include <tlhelp32.h>

using namespace test;
using driver::Target;
using namespace std::chrono_literals;

namespace {

bool StartedInStandby(DWORD pid) {
    return CommandLineOf(pid).find(channel::kStandbyOption) != std::string::npos;
}

// One viewer waits in standby, with no window, until a click makes it a device's viewer.
bool WaitsInStandby(DWORD pid) {
    return StartedInStandby(pid) && !OwnsWindow(pid);
}

std::vector<DWORD> StandbyViewers() {
    std::vector<DWORD> found = ProcessesNamed("PadViewer.exe");
    std::erase_if(found, [](DWORD pid) { return !WaitsInStandby(pid); });
    return found;
}

// The devices' viewers, and not the one in standby.
int CountViewers() {
    return static_cast<int>(std::ranges::count_if(ProcessesNamed("PadViewer.exe"), std::not_fn(WaitsInStandby)));
}

base::Process ProcessOf(const driver::Window& window) {
    return {base::UniqueHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, window.pid)), window.pid};
}

void Freeze(const driver::Window& window) {
    const base::UniqueHandle thread(
        OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window.handle, nullptr)));
    ASSERT_NE(SuspendThread(thread.get()), static_cast<DWORD>(-1));
}

// A window that paints itself and describes itself to the driver within a few seconds.
bool Answers(HWND window) {
    DWORD_PTR result = 0;
    InvalidateRect(window, nullptr, FALSE);
    if (!SendMessageTimeoutW(window, WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, 5000, &result))
        return false;
    const driver::Scene scene = driver::Driver().InWindow(window).Windows();
    return !scene.empty() && scene.front().answered;
}

// Every thread of the window's process but the window's own, whose end of the process then waits for them. A thread
// caught holding what the window's thread takes next, such as the heap's lock or a frame, would stop that one too:
// then all go on again, and the freeze is tried anew.
void FreezeAllButTheWindowsThread(const driver::Window& window) {
    const DWORD windowThread = GetWindowThreadProcessId(window.handle, nullptr);
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::vector<base::UniqueHandle> frozen;
        const base::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
        THREADENTRY32 thread{.dwSize = sizeof(THREADENTRY32)};
        for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread)) {
            if (thread.th32OwnerProcessID != window.pid || thread.th32ThreadID == windowThread)
                continue;
            base::UniqueHandle handle(OpenThread(THREAD_SUSPEND_RESUME, FALSE, thread.th32ThreadID));
            ASSERT_NE(SuspendThread(handle.get()), static_cast<DWORD>(-1));
            frozen.push_back(std::move(handle));
        }
        if (Answers(window.handle))
            return;
        for (const base::UniqueHandle& handle : frozen)
            ResumeThread(handle.get());
        ASSERT_TRUE(WaitFor([&] { return Answers(window.handle); })) << "the window stopped for good";
    }
    FAIL() << "no freeze left the window's thread free";
}

ArrangedRect PlaceOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, driver::Width(rect), driver::Height(rect)};
}

class Launch : public ClientTest {
protected:
    driver::Window Play(int number) {
        ui.Click(OnTile(number));
        return WaitForVideo(number);
    }

    // For devices whose tiles are out of view.
    void AskToPlay(int number) {
        const int padId = simulator.Device(Code(number))["padId"].asInt();
        PostMessageW(client->WaitForPage(), WM_PC_PLAY_PAD, padId, 0);
    }

    // A tool that does not fit into the bar is behind its last button.
    static void ClickTool(int number, const char* name) {
        const driver::Driver viewer = driver::Driver().InProcess(PlayWindowOf(number).WaitWindow().pid);
        if (!viewer.Has(name))
            viewer.Click("btn_more_bar");
        viewer.Click(name);
    }

    bool Receives(int number, const std::string& text) const {
        return WaitFor([&] {
            return base::WriteJson(simulator.Get("/sim/devices/" + Code(number) + "/input")).find(text) !=
                   std::string::npos;
        });
    }

    static bool ViewersComeTo(int count) {
        return WaitFor([count] { return CountViewers() == count; });
    }
    static std::string Code(int number) { return base::Format("PAD%04d", number); }
};

} // namespace

TEST_F(Launch, AClickedPhoneIsSeenUsedRestartedAndClosed) {
    simulator.ChangeDevice("PAD0002", R"({"depthStatus":0})");
    LogInAsDemo();
    const driver::Window window = Play(2);
    const driver::Driver viewer = driver::Driver().InProcess(window.pid);
    ui.Wait(OnTile(2, "lab_play_ico"));
    driver::Driver().SaveShot("launch-playing");

    viewer.Click("video");
    EXPECT_TRUE(Receives(2, R"("kind":"touch")"));
    viewer.Press("a");
    EXPECT_TRUE(Receives(2, R"("kind":"key")"));

    viewer.Click("min_btn");
    ASSERT_TRUE(WaitFor([&] { return IsIconic(window.handle); }));
    EXPECT_EQ(Play(2).pid, window.pid);
    EXPECT_EQ(CountViewers(), 1);
    EXPECT_EQ(simulator.Requests("getPictureQualityStrategy").size(), 1u);

    ClickTool(2, "btn_reboot");
    viewer.Click("reboot_btn");
    EXPECT_EQ(simulator.WaitForRequest("padReboot")["padIds"].asString(),
              simulator.Device("PAD0002")["padId"].asString());
    WaitForVideo(2);

    SetWindowPos(window.handle, nullptr, 60, 50, 500, 900, SWP_NOZORDER);
    viewer.Click("close_btn");
    ui.WaitGone(OnTile(2, "lab_play_ico"));
    EXPECT_TRUE(ViewersComeTo(0));
    EXPECT_EQ(PlaceOf(Play(2).handle), (ArrangedRect{60, 50, 500, 900}));
}

TEST_F(Launch, AClickTakesTheViewerInStandbyAndANewOneWaitsUntilTheClientEnds) {
    LogInAsDemo();
    const auto standby = [] {
        const std::vector<DWORD> found = StandbyViewers();
        return found.size() == 1 ? found.front() : 0;
    };
    ASSERT_TRUE(WaitFor([&] { return standby() != 0; }));
    const DWORD first = standby();
    EXPECT_EQ(CountViewers(), 0);
    EXPECT_EQ(Play(1).pid, first);
    ASSERT_TRUE(WaitFor([&] { return standby() != 0 && standby() != first; }));
    EXPECT_EQ(CountViewers(), 1);

    // One that died while it waited is not used, and is replaced.
    const DWORD died = standby();
    const base::Process dying(base::UniqueHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, died)), died);
    dying.Kill();
    ASSERT_TRUE(dying.Wait(5s));
    const driver::Window second = Play(2);
    EXPECT_EQ(CommandLineOf(second.pid).find(channel::kStandbyOption), std::string::npos);
    ASSERT_TRUE(WaitFor([&] { return standby() != 0; }));
    EXPECT_EQ(CountViewers(), 2);

    ui.Click("btn_close");
    EXPECT_EQ(client->WaitForExit(), 0u);
    EXPECT_TRUE(WaitFor([] { return ProcessesNamed("PadViewer.exe").empty(); }));
}

TEST_F(Launch, AViewerInStandbyOfAProgramFileThatWasReplacedEndsAndTheClickStartsTheNewFile) {
    LogInAsDemo();
    ASSERT_TRUE(WaitFor([] { return StandbyViewers().size() == 1; }));
    const DWORD old = StandbyViewers().front();
    const base::Process waiting(base::UniqueHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, old)), old);

    // As an update does: the running file is moved aside and a new one takes its place, with a time of its own.
    const std::wstring program = U2W(base::ProgramFolder() + "PadViewer.exe");
    const std::wstring aside = program + L".old";
    ASSERT_TRUE(MoveFileW(program.c_str(), aside.c_str()));
    ASSERT_TRUE(CopyFileW(aside.c_str(), program.c_str(), TRUE));
    {
        const base::UniqueHandle file(
            CreateFileW(program.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        FILETIME now{};
        GetSystemTimeAsFileTime(&now);
        ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &now));
    }

    const driver::Window played = Play(1);
    EXPECT_NE(played.pid, old);
    EXPECT_FALSE(StartedInStandby(played.pid));
    EXPECT_TRUE(waiting.Wait(5s)) << "the standby of the old file ends";
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<DWORD> found = StandbyViewers();
        return found.size() == 1 && found.front() != old;
    }));
    // The next click takes the standby of the new file.
    const DWORD next = StandbyViewers().front();
    EXPECT_EQ(Play(2).pid, next);
}

TEST_F(Launch, NoProgramThatTheClientStartsHasASecretOnItsCommandLine) {
    LogInAsDemo();
    Play(1);
    OpenLocation(ui, PlayWindowOf(1));

    const std::string viewer = base::ProgramFolder() + "PadViewer.exe";
    // The host's own browser names its profile, in this folder, by the host's path.
    std::string browser = base::ProgramFolder().substr(2) + "tempCef";
    std::ranges::replace(browser, '\\', '/');
    const auto holds = [](const HostProcess& process, const std::string& text) {
        return process.commandLine.find(text) != std::string::npos;
    };
    std::vector<HostProcess> processes;
    const auto seen = [&](const std::string& text) {
        return std::ranges::any_of(processes, [&](const auto& process) { return holds(process, text); });
    };
    // The browser may still be starting its helpers: they are looked at as they are now.
    ASSERT_TRUE(WaitFor([&] {
        processes = HostCommandLines();
        return seen(viewer) && seen(browser);
    }));
    std::vector<std::string> secrets{"demo1234"};
    for (const Json::Value& secret : simulator.Get("/sim/secrets"))
        secrets.push_back(secret.asString());
    for (const HostProcess& process : processes) {
        for (const std::string& secret : secrets)
            EXPECT_FALSE(holds(process, secret)) << secret << " in " << process.commandLine;
    }
}

TEST_F(Launch, EightPlayAtOnceAndAreArrangedAndClosedTogether) {
    LogInAsDemo();
    ui.Wait(OnTile(1));
    std::vector<HWND> windows;
    for (int number = 1; number <= 8; ++number) {
        AskToPlay(number);
        windows.push_back(WaitForVideo(number).handle);
    }
    AskToPlay(9);
    ConfirmBox("最多只能同时控制8台云手机!");
    EXPECT_EQ(CountViewers(), 8);

    ShowWindow(windows[2], SW_MINIMIZE);
    SetWindowPos(windows[0], nullptr, 0, 0, 560, 1000, SWP_NOZORDER);
    PlayWindowOf(1).Click("btn_rank");
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const auto places = Arrange(std::vector(8, WindowShape{.rightBar = true}),
                                {area.left, area.top, driver::Width(area), driver::Height(area)}, {});
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(WaitFor([&] { return PlaceOf(windows[i]) == places[i]; })) << i;
        EXPECT_TRUE(WaitFor([&] { return !driver::IsOrOwnsTopMost(windows[i]); }))
            << i << driver::DescribeTopMost(windows[i]) << driver::Driver().DescribeScreen();
    }
    driver::Driver().SaveShot("launch-arranged");

    ui.Click("refresh_padlist_btn");
    ui.InWindow("PlayCloseUI").SaveShot("launch-close-all");
    ui.Click("cancel_btn");
    EXPECT_EQ(CountViewers(), 8);
    ui.Click("refresh_padlist_btn");
    ui.Click("close_all_btn");
    EXPECT_TRUE(ViewersComeTo(0));
}

TEST_F(Launch, AViewerSwitchesDevicesByButtonAndHotKey) {
    using util::HotKeyKind;
    base::SetCurrentUser({simulator.Device("PAD0001")["userId"].asInt64(), "demo"});
    ASSERT_TRUE(util::HotKeyManger::SaveUserHotKey(HotKeyKind::PreviousDevice, {MOD_CONTROL | MOD_ALT, VK_F7}));
    const base::ScopeExit forget([] { util::HotKeyManger::SaveUserHotKey(HotKeyKind::PreviousDevice, {}); });
    simulator.ChangeDevice("PAD0003", R"({"padType":"IOS"})");
    LogInAsDemo();
    const driver::Window neighbour = Play(2);
    const DWORD pid = Play(1).pid;
    const driver::Driver viewer = driver::Driver().InProcess(pid);

    {
        // A toast of two seconds, which the click's own wait may outlast.
        const driver::Sighting first(viewer, "text=当前已是第一台");
        ClickTool(1, "btn_front_dev");
        first.Wait();
    }

    // The neighbour's own window makes way.
    ClickTool(1, "btn_next_dev");
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(neighbour.handle); }));
    EXPECT_EQ(WaitForVideo(2).pid, pid);
    ui.WaitGone(OnTile(1, "lab_play_ico"));
    ui.Wait(OnTile(2, "lab_play_ico"));

    // The iPhone is passed over.
    ClickTool(2, "btn_next_dev");
    EXPECT_EQ(WaitForVideo(4).pid, pid);
    viewer.Click("video");
    EXPECT_TRUE(Receives(4, R"("kind":"touch")"));

    viewer.Press("ctrl+alt+f7");
    EXPECT_EQ(WaitForVideo(2).pid, pid);
    EXPECT_NE(Play(1).pid, pid);
    EXPECT_TRUE(ViewersComeTo(2));
}

// Each move starts a session to another phone, and the stream that drops is the last one's: the window reconnects to
// the phone that it shows.
TEST_F(Launch, AViewerMovedOnToFurtherDevicesPlaysTheLastAgainWhenItsStreamDrops) {
    LogInAsDemo();
    const DWORD pid = Play(1).pid;
    for (int number = 2; number <= 3; ++number) {
        ClickTool(number - 1, "btn_next_dev");
        ASSERT_EQ(WaitForVideo(number).pid, pid);
    }
    const auto logins = [this] {
        int count = 0;
        for (const Json::Value& record : simulator.Get("/sim/devices/" + Code(3) + "/input"))
            count += record["kind"] == "login";
        return count;
    };
    const auto before = logins();
    simulator.Post("/sim/devices/" + Code(3) + "/events", base::JsonObject({{"kind", "disconnect"}}));
    EXPECT_TRUE(WaitFor([&] { return logins() > before; }));
    EXPECT_EQ(WaitForVideo(3).pid, pid);
    ui.Wait(OnTile(3, "lab_play_ico"));
}

TEST_F(Launch, AViewerThatIsMissingOrDiesFreesItsDevice) {
    const std::wstring program = U2W(base::ProgramFolder() + "PadViewer.exe");
    const std::wstring aside = program + L".aside";
    ASSERT_TRUE(MoveFileW(program.c_str(), aside.c_str()));
    LogInAsDemo();
    ui.Click(OnTile(1));
    ConfirmBox("播放失败");

    // A stand-in that never announces a window. The standby started after it is one as well, and shows its box too.
    ASSERT_TRUE(CopyFileW(L"C:\\windows\\system32\\winver.exe", program.c_str(), TRUE));
    ui.Click(OnTile(1));
    ui.Wait(OnTile(1, "lab_play_ico"));
    std::optional<driver::Window> started;
    ASSERT_TRUE(WaitFor([&] {
        for (const driver::Window& window : driver::Driver().Windows()) {
            if (window.className == "#32770" && !StartedInStandby(window.pid))
                started = window;
        }
        return started.has_value();
    }));
    ProcessOf(*started).Kill();
    ui.WaitGone(OnTile(1, "lab_play_ico"));
    for (const DWORD pid : ProcessesNamed("PadViewer.exe")) {
        if (!StartedInStandby(pid))
            continue;
        const base::Process standby(base::UniqueHandle(OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid)), pid);
        standby.Kill();
        ASSERT_TRUE(standby.Wait(5s));
    }
    ASSERT_TRUE(WaitFor([&] { return MoveFileExW(aside.c_str(), program.c_str(), MOVEFILE_REPLACE_EXISTING); }));

    const driver::Window bystander = Play(2);
    ProcessOf(Play(1)).Kill();
    ui.WaitGone(OnTile(1, "lab_play_ico"));
    EXPECT_EQ(Play(2).pid, bystander.pid);

    // Even one that cannot notice it ends with the client.
    Freeze(Play(1));
    client->Process().Kill();
    EXPECT_TRUE(ViewersComeTo(0));
}

// A viewer whose window has closed may take a while to end: a click on its tile meanwhile plays the device anew.
TEST_F(Launch, AClickJustAfterAWindowClosedPlaysTheDeviceAgain) {
    LogInAsDemo();
    const driver::Window closed = Play(1);
    const base::Process lingering = ProcessOf(closed);
    FreezeAllButTheWindowsThread(closed);
    PlayWindowOf(1).Click("close_btn");
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(closed.handle); }));
    ASSERT_TRUE(lingering.IsRunning());

    EXPECT_NE(Play(1).pid, closed.pid);
    lingering.Kill();
}

TEST_F(Launch, AFrozenViewerHoldsNothingUp) {
    LogInAsDemo();
    const driver::Window frozen = Play(2);
    SetWindowPos(frozen.handle, nullptr, 1500, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    const driver::Window healthy = Play(1);
    Freeze(frozen);

    ui.Click(OnTile(2));
    SetWindowPos(healthy.handle, nullptr, 0, 0, 560, 1000, SWP_NOZORDER);
    PlayWindowOf(1).Click("btn_rank");
    EXPECT_TRUE(WaitFor([&] { return PlaceOf(healthy.handle).height != 1000; }));

    ClickTool(1, "btn_next_dev");
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(frozen.handle); }));
    EXPECT_EQ(WaitForVideo(2).pid, healthy.pid);
}

TEST_F(Launch, TheClientsBoxLiesOverThePlayWindowAndSurvivesIt) {
    LogInAsDemo();
    const driver::Window window = Play(1);
    // No button of the window leads to a failing request, so the test speaks through its mailbox.
    simulator.FailNext("/tsr/pad/post/saveKeyMapping", 1, "键位没有保存");
    channel::MWriteMemory mailbox("PAD0001_tesr");
    const auto request = channel::Encode(channel::to_client::ReqSaveKeyMapping{"[]"});
    ASSERT_TRUE(WaitFor([&] { return mailbox.WriteData(request); }));

    const HWND box = ui.InWindow("MsgBox").Wait("text=键位没有保存").window;
    EXPECT_EQ(GetWindow(box, GW_OWNER), window.handle);
    driver::Driver().SaveShot("launch-box");
    ProcessOf(window).Kill();
    ConfirmBox("键位没有保存");
    Play(1);
}

TEST_F(Launch, AnOutageWhileAPhonePlaysEndsPlayAndTheLoginAndSaysSo) {
    LogInAsDemo();
    Play(1);
    simulator.Kill();
    simulator.Restart();
    simulator.SetKnobs(R"({"previews": false})");

    // The tiles' screenshots are asked for every few seconds: the first that reaches the new run meets the unknown
    // session, and the main window says so, alone.
    const std::string told = "text=登录状态已失效，请重新登录";
    const driver::Driver box = ui.InWindow(ui.Within(kPatience).InWindow("MsgBox").Wait(told).window);
    box.Click("yes_button");
    box.WaitNoWindow();
    ui.Within(kPatience).Wait("tab_login_type");
    EXPECT_TRUE(ViewersComeTo(0));
    EXPECT_FALSE(driver::Driver().Has(Target(told)));
    client->SubmitLogin("demo", "demo1234");
    client->WaitLoggedIn();
    Play(1);
}

TEST_F(Launch, DevicesThatCannotPlayAreRefused) {
    simulator.ChangeDevice("PAD0001", R"({"recoveryStatus":"0"})");
    simulator.ChangeDevice("PAD0002", R"({"padType":"IOS","padGrade":"5"})");
    LogInAsDemo();
    ui.Wait(OnTile(3));
    AskToPlay(1);
    ConfirmBox("您的云手机已到期，请续费后使用！");

    simulator.ChangeDevice("PAD0002", R"({"rebootStatus":1})");
    ui.Click(OnTile(2));
    ConfirmBox("设备正在重启中,请稍后重试");
    EXPECT_EQ(CountViewers(), 0);

    // When the service cannot say whether it restarts, it plays: its window would tell of a restart.
    simulator.ChangeDevice("PAD0002", R"({"rebootStatus":0})");
    simulator.FailNext("/tsr/pad/post/rebootStatus", 1, "忙");
    // Without quality levels from the service the window has its own.
    simulator.FailNext("/tsr/pad/post/getPictureQualityStrategy", 1, "忙");
    Play(2);

    ui.Click("btn_close");
    EXPECT_EQ(client->WaitForExit(), 0u);
    EXPECT_TRUE(ViewersComeTo(0));
}

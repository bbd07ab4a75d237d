// The soak's run: the table of actions with their weights, one step after another until its time is up, each followed
// by the checks and a sample of the client's costs, and the judgements once the client has ended.
#include "soak/Soak.h"

#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "base/UserSettings.h"
#include "driver/Desktop.h"
#include "soak/Checks.h"
#include "soak/Ending.h"
#include "soak/Host.h"
#include "soak/PlayWindows.h"
#include "support/Faults.h"

#include <cstdio>

namespace soak {
namespace {

using namespace std::chrono_literals;

constexpr char kPlayer[] = "TessarunePlayer.exe";
constexpr char kKnobs[] = R"({"previews": false})";
// How many steps a failure recalls.
constexpr size_t kStepsRecalled = 12;

} // namespace

Soak::Soak(uint64_t seed, std::chrono::minutes length)
    : m_seed(seed), m_length(length), m_random(seed), m_simulator{kDevices}, m_transfers(m_simulator) {
    PrepareService();
    m_start = Clock::now();
    m_startFileTime = NowAsFileTime();
}

void Soak::PrepareService() {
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

int Soak::Run() {
    const auto& actions = Actions();
    std::vector<int> weights;
    for (const Action& action : actions)
        weights.push_back(action.weight);
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());

    StartClient();
    int step = 0;
    const char* current = "start";
    try {
        for (; Clock::now() - m_start < m_length; ++step)
            AfterStep(step, DoAnAction(choose, current));
    } catch (const std::exception& failure) {
        PrintFailure(step, current, failure);
        return 1;
    }
    PrintSummary(step);
    return JudgeTheEnd() ? 0 : 1;
}

void Soak::StartClient() {
    m_client.emplace();
    // Under heap checking the main window may stay busy for half a minute after a login.
    m_ui = m_client->Ui().Within(60s);
    m_ui.Wait("tab_login_type");
    TakeSample();
    const std::vector<Sample>& samples = m_costs.Samples();
    if (!samples.empty()) {
        std::printf("memory: %s; handles: %s; threads: the host's\n",
                    samples[0].use.memoryFromHost ? "the host's resident data" : "Windows' private bytes",
                    samples[0].use.handlesFromHost ? "the host's open files" : "Windows' count");
    }
}

// A step is one action that could be done; those that could not are counted and passed over.
const Soak::Action& Soak::DoAnAction(std::discrete_distribution<size_t>& choose, const char*& current) {
    const std::vector<Action>& actions = Actions();
    for (;;) {
        const Action& action = actions[choose(m_random)];
        current = action.name;
        m_note.clear();
        try {
            (this->*action.run)();
            ++m_done[action.name];
            return action;
        } catch (const Skip&) {
            ++m_skipped[action.name];
            // Given up before it began, as it has to be: another action is chosen next.
            CheckNoWindowLeft(m_ui);
        }
    }
}

void Soak::AfterStep(int step, const Action& action) {
    m_lastSteps.push_back(base::Format("%d at %.1f min: %s", step, Minutes(), action.name) +
                          (m_note.empty() ? "" : " (" + m_note + ")"));
    if (m_lastSteps.size() > kStepsRecalled)
        m_lastSteps.pop_front();
    if (CheckAnswering(m_client->Process(), m_seed, action.name))
        ++m_slow;
    CheckNoTouchHeld(m_simulator, m_touched);
    CheckNoWindowLeft(m_ui);
    if (TakeSample())
        m_costs.BlameGrowth(action.name);
    TakeWhatTheSimulatorSaw();
    const std::vector<Sample>& samples = m_costs.Samples();
    if (step % 25 == 0 && !samples.empty()) {
        const soak::Use& use = samples.back().use;
        std::printf("%6.1f min  step %5d  %-26s memory %6.1f MB  handles %5lld  threads %4lld%s\n", Minutes(), step,
                    action.name, static_cast<double>(use.privateBytes) / (1024 * 1024),
                    static_cast<long long>(use.handles), static_cast<long long>(use.threads),
                    samples.back().inGroup ? "  in group control" : "");
        std::fflush(stdout);
    }
}

bool Soak::JudgeTheEnd() {
    const bool level = m_costs.LevelsOff();
    // The client ends first, so that all it writes is written.
    bool ended = true;
    try {
        m_transfers.Settle(m_ui, [this] { TakeWhatTheSimulatorSaw(); });
        EndClient(m_ui, m_client->Process());
    } catch (const std::exception& failure) {
        std::printf("FAILED at the end, seed %llu:\n%s\n", static_cast<unsigned long long>(m_seed), failure.what());
        PrintLastSteps();
        PrintWindows();
        ended = false;
    }
    m_client.reset();
    const bool whole = m_transfers.NoneLostOrDuplicated();
    const bool browserEnded = BrowserEnds();
    const bool clean = LeavesNoSecret();
    const std::vector<std::string> faults = test::LoggedFaults();
    for (const std::string& fault : faults)
        std::printf("FAILED: %s\n", fault.c_str());
    std::fflush(stdout);
    return level && whole && browserEnded && clean && ended && faults.empty();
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

bool Soak::LeavesNoSecret() {
    TakeWhatTheSimulatorSaw();
    return soak::LeavesNoSecret(Passwords(), m_seen, m_typed, m_startFileTime, Transfers::Folder());
}

FILETIME Soak::NowAsFileTime() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return now;
}

void Soak::PrintSummary(int steps) {
    std::printf("\n%d steps in %.1f minutes, seed %llu; windows were slow to answer after %d\n", steps, Minutes(),
                static_cast<unsigned long long>(m_seed), m_slow);
    for (const Action& action : Actions())
        std::printf("  %-28s done %4d  skipped %4d\n", action.name, m_done[action.name], m_skipped[action.name]);
    if (const std::vector<Sample>& samples = m_costs.Samples(); !samples.empty()) {
        for (const Sample* sample : {&samples.front(), &samples[samples.size() / 2], &samples.back()}) {
            std::printf("at %5.1f min: memory %6.1f MB, handles %5lld, threads %4lld\n", sample->minutes,
                        static_cast<double>(sample->use.privateBytes) / (1024 * 1024),
                        static_cast<long long>(sample->use.handles), static_cast<long long>(sample->use.threads));
        }
    }
    m_costs.PrintGrowthByAction();
}

void Soak::PrintFailure(int step, const char* current, const std::exception& failure) const {
    std::printf("FAILED at step %d (%s), seed %llu:\n%s\n", step, current, static_cast<unsigned long long>(m_seed),
                failure.what());
    PrintLastSteps();
    std::printf("  %d (%s)%s\n", step, current, m_note.empty() ? "" : (" (" + m_note + ")").c_str());
    PrintWindows();
    const std::string shot = base::Format("soak-%llu-step-%d", static_cast<unsigned long long>(m_seed), step);
    SaveDesktopStacking(shot);
    // The client's folder goes with the desktop.
    const std::string log = base::EnvironmentVariable("TESSARUNE_SHOTS") + "/" + shot + "-client.log";
    if (base::WriteFileSafe(log, test::Client::Log()))
        std::printf("the client's log: build/shots/%s-client.log\n", shot.c_str());
    try {
        driver::Driver().Within(5s).SaveShot(shot);
        std::printf("screenshot: build/shots/%s.png\n", shot.c_str());
    } catch (const std::exception&) {
        // A window that does not answer has left its own screenshot, named in the failure.
    }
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

} // namespace soak

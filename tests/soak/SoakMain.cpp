// Long use of the real client against the simulator: actions picked at random, with weights, from a seed that is
// printed first, so that `--seed N` plays the same choices again. After every action the client must answer, no
// phone may have a touch held down, and the client's costs are noted; at the end the client is closed as its user
// closes it and must end, its costs must have levelled off, every transfer that it started must be finished once or
// still listed once, and no file that the run wrote, nor any report, may hold a password, a session id, a token or a
// typed text.
//
//     soak [--minutes M] [--seed N]

#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "soak/Soak.h"
#include "support/Faults.h"

#include <cstdio>
#include <cwchar>

namespace soak {
namespace {

using namespace std::chrono_literals;

// How many steps a failure recalls.
constexpr size_t kStepsRecalled = 12;

} // namespace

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
            CheckNoWindowLeft();
        }
    }
}

int Soak::Run() {
    const auto& actions = Actions();
    std::vector<int> weights;
    for (const Action& action : actions)
        weights.push_back(action.weight);
    std::discrete_distribution<size_t> choose(weights.begin(), weights.end());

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

    int step = 0;
    const char* current = "start";
    try {
        for (; Clock::now() - m_start < m_length; ++step) {
            const Action* action = &DoAnAction(choose, current);
            m_lastSteps.push_back(base::Format("%d at %.1f min: %s", step, Minutes(), action->name) +
                                  (m_note.empty() ? "" : " (" + m_note + ")"));
            if (m_lastSteps.size() > kStepsRecalled)
                m_lastSteps.pop_front();
            CheckAnswering(action->name);
            CheckNoTouchHeld();
            CheckNoWindowLeft();
            if (TakeSample())
                m_costs.BlameGrowth(action->name);
            TakeWhatTheSimulatorSaw();
            if (step % 25 == 0 && !samples.empty()) {
                const soak::Use& use = samples.back().use;
                std::printf("%6.1f min  step %5d  %-26s memory %6.1f MB  handles %5lld  threads %4lld%s\n", Minutes(),
                            step, action->name, static_cast<double>(use.privateBytes) / (1024 * 1024),
                            static_cast<long long>(use.handles), static_cast<long long>(use.threads),
                            samples.back().inGroup ? "  in group control" : "");
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& failure) {
        PrintFailure(step, current, failure);
        return 1;
    }

    PrintSummary(step);
    const bool level = m_costs.LevelsOff();
    // The client ends first, so that all it writes is written.
    bool ended = true;
    try {
        m_transfers.Settle(m_ui, [this] { TakeWhatTheSimulatorSaw(); });
        EndClient();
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
    return level && whole && browserEnded && clean && ended && faults.empty() ? 0 : 1;
}

} // namespace soak

int wmain(int argc, wchar_t** argv) {
    uint64_t seed = std::random_device()() * 0x100000000ULL + std::random_device()();
    int minutes = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring name = argv[i];
        if (name == L"--seed")
            seed = std::wcstoull(argv[i + 1], nullptr, 10);
        else if (name == L"--minutes")
            minutes = _wtoi(argv[i + 1]);
    }
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    try {
        return soak::Soak(seed, std::chrono::minutes(minutes)).Run();
    } catch (const std::exception& failure) {
        std::printf("FAILED before the first step, seed %llu: %s\n", static_cast<unsigned long long>(seed),
                    failure.what());
        return 1;
    }
}

/*
 * Looks at the running client from outside, through its windows, and at the phones through the
 * simulator's records of their input. Windows and touches are polled until they come right or a
 * time limit passes, since either may lag behind the step; a window left open is looked for just
 * once.
 */
#include "soak/Checks.h"

#include "base/Json.h"
#include "base/Text.h"
#include "driver/Report.h"
#include "soak/Host.h"
#include "soak/Looks.h"
#include "soak/Step.h"
#include "soak/Windows.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace soak {

using namespace std::chrono_literals;

bool CheckAnswering(const base::Process& client, uint64_t seed, const char* after) {
    // A client that has ended may have no windows left, and would then pass as having none silent.
    if (!client.IsRunning())
        throw driver::Failure("the client has ended");
    const std::vector<DWORD> viewers = test::ProcessesNamed(kViewer);
    // Every window that was silent at some look is named, since all have answered by the time that one is slow.
    std::vector<std::string> slow;
    // Returns the windows silent at this look, while `slow` gathers each name once over all looks.
    const auto silent = [&] {
        std::vector<std::string> names;
        for (const driver::Window& window : driver::Driver().Windows()) {
            if (!OfTheClient(window, client.Id(), viewers) || !window.isKit || window.answered)
                continue;
            names.push_back(driver::Summarise(window));
            if (!std::ranges::count(slow, names.back()))
                slow.push_back(names.back());
        }
        return names;
    };
    std::vector<std::string> names;
    const auto asked = std::chrono::steady_clock::now();
    if (!test::WaitFor([&] { return (names = silent()).empty(); }, 60s)) {
        // What each thread of the silent programs waits on, while they still wait.
        const std::string stacks = base::Format("soak-%llu-stacks.txt", static_cast<unsigned long long>(seed));
        // If the stacks cannot be saved, the failure is still thrown, only without the file's
        // path.
        const bool saved = SaveStacks(base::EnvironmentVariable("TESSARUNE_SHOTS") + "/" + stacks);
        throw driver::Failure("windows do not answer for a minute: " + base::Join(names, ", ") +
                              (saved ? "\nthe programs' threads: build/shots/" + stacks : ""));
    }
    const auto silence = std::chrono::steady_clock::now() - asked;
    // Windows that answer after 7 seconds are printed as 7.0 s late and give true; up to and
    // including 5 seconds counts as prompt.
    if (silence <= 5s)
        return false;
    std::printf("slow: windows answered %.1f s late after %s: %s\n", std::chrono::duration<double>(silence).count(),
                after, base::Join(slow, ", ").c_str());
    return true;
}

void CheckNoTouchHeld(const test::Simulator& simulator, const std::set<int>& touched) {
    std::string held;
    // Each look replays the whole input of every touched phone, and the last down or up decides:
    // down, up, down leaves it held. Other touch actions change nothing. Clearing `held` first
    // makes the failure name just the phones of the last look.
    const auto balanced = [&] {
        held.clear();
        for (const int number : touched) {
            bool down = false;
            for (const Json::Value& record : simulator.Get("/sim/devices/" + PadCode(number) + "/input")) {
                if (record["kind"].asString() != "touch")
                    continue;
                const Json::Value& action = record["action"];
                // The action may be recorded as a number or as a word, so both forms are compared.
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

void CheckNoWindowLeft(const driver::Driver& ui) {
    if (const auto window = WindowLeftOpen(ui))
        throw driver::Failure("the window " + *window + " stands open after the step");
}

} // namespace soak

/*
 * Tells the client's state from the controls its windows show, trusting only a look in which no
 * window was silent.
 */
#include "soak/Looks.h"

#include "driver/Report.h"
#include "support/Wait.h"

#include <algorithm>

namespace soak {

// As long as the checks after each step wait for every window to answer.
constexpr std::chrono::minutes kMostSilence(1);

driver::Scene AnsweredLook(const driver::Driver& scope) {
    driver::Scene scene;
    std::string silent;
    const bool answered = test::WaitFor(
        [&] {
            // Each try replaces the whole scene, so the one returned is the one that passed the
            // check. A scene without windows passes at once.
            scene = scope.Windows();
            const auto found = std::ranges::find(scene, false, &driver::Window::answered);
            silent = found == scene.end() ? std::string() : driver::Summarise(*found);
            return silent.empty();
        },
        kMostSilence);
    if (!answered)
        throw driver::Failure(silent + " does not answer for a minute");
    return scene;
}

bool InMainWindow(const driver::Driver& ui) {
    // Both conditions are tested on one look, since two looks could fall on either side of a
    // change from login page to main window.
    const driver::Scene scene = AnsweredLook(ui);
    return !driver::Target("btn_header").Matches(scene).empty() &&
           driver::Target("tab_login_type").Matches(scene).empty();
}

bool InGroup(const driver::Driver& ui) {
    const auto sync = FindAnswered(ui, "btn_sync");
    return !sync.empty() && sync.front().selected;
}

} // namespace soak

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

} // namespace soak

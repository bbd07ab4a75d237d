// Looks at the client's windows that a step can rely on. A window too busy to answer the driver in time is given
// with no controls at all, and a look at it would take it for one that shows none of those looked for: a main window
// in group control for one without it, a login page for no login page. The soak's thread.
#pragma once

#include "driver/Driver.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace soak {

// The windows in the driver's scope, at a look in which every one of them answered; a failure when one stays silent
// for as long as the soak lets a window be.
driver::Scene AnsweredLook(const driver::Driver& scope);

inline std::vector<driver::Control> FindAnswered(const driver::Driver& scope, const driver::Target& target) {
    return target.Matches(AnsweredLook(scope));
}
inline bool Shows(const driver::Driver& scope, const driver::Target& target) {
    return !FindAnswered(scope, target).empty();
}

// The state of the client, as the windows that `ui` sees show it once they answer.
inline bool OnLoginPage(const driver::Driver& ui) {
    return Shows(ui, "tab_login_type");
}
bool InMainWindow(const driver::Driver& ui);
bool InGroup(const driver::Driver& ui);

// Whether the window is the client's own or one of its viewers', given the processes of those.
inline bool OfTheClient(const driver::Window& window, DWORD client, const std::vector<DWORD>& viewers) {
    return window.pid == client || std::ranges::count(viewers, window.pid);
}

} // namespace soak

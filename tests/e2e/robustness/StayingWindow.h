// What a person needs when a window stays after a click on its close button: what lies where the button is, whether
// the window takes input, where the pointer is, the screen as the driver sees it, and the end of the client's log.
#pragma once

#include "base/Text.h"
#include "driver/Desktop.h"
#include "driver/Driver.h"
#include "driver/Report.h"
#include "e2e/Client.h"

#include <algorithm>
#include <string>

namespace test {

inline std::string WhyItStays(const driver::Driver& window, const std::string& button) {
    const auto name = [](HWND handle) {
        return handle ? driver::Summarise(driver::DescribeWindow(handle)) : std::string("none");
    };
    std::string text;
    const std::vector<driver::Control> found = window.FindAll(button);
    if (found.empty()) {
        text += "The close button is not shown.\n";
    } else {
        const driver::Control& close = found.front();
        const HWND at = WindowFromPoint(driver::PointIn(close.rect));
        text += base::Format("The close button is %s; at its middle lies %s, and %s is %s.\n",
                             close.enabled ? "enabled" : "disabled", name(GetAncestor(at, GA_ROOT)).c_str(),
                             name(close.window).c_str(), IsWindowEnabled(close.window) ? "enabled" : "disabled");
    }
    POINT pointer{};
    GetCursorPos(&pointer);
    text += base::Format("The pointer is at %ld,%ld, over %s.", pointer.x, pointer.y,
                         name(WindowFromPoint(pointer)).c_str());
    text += driver::Driver().DescribeScreen() + "\n";
    constexpr size_t kLogTail = 6000;
    const std::string log = Client::Log();
    return text + "The client's log ends:\n" + log.substr(log.size() - std::min(log.size(), kLogTail));
}

} // namespace test

// The soak's visits to the client's other windows and pages: each opened and closed again at random, the settings and
// hot keys changed, and the cashier paid through the simulator's gateway. Each starts from the main window on its
// device page and ends there. The soak's thread.
#pragma once

#include "driver/Driver.h"
#include "support/Simulator.h"

#include <optional>
#include <random>
#include <set>
#include <string>

namespace soak {

// Opens one of the windows at random, waits until it shows what it is for, and closes it as its user would. Returns
// its name. `pad` is a device of the demo account, for the windows of a device's menu, which the other accounts lack,
// as they lack a cloud disk.
std::string OpenAndCloseAWindow(const driver::Driver& ui, std::mt19937_64& random, int pad, bool isDemo);

// The class of a window that one of the visits opens and that stands open although no step is under way, if any: a
// window that opens by itself, or a click that went astray, leaves one.
std::optional<std::string> WindowLeftOpen(const driver::Driver& ui);

// Changes one page of the settings and saves it: a hot key, the picture's quality or the rows of an arrangement.
// `pressed` holds the keys that were ever given to a hot key: one that the client holds would not reach the edit.
std::string ChangeSettings(const driver::Driver& ui, std::mt19937_64& random, std::set<std::string>& pressed);

// Renews the device, or buys a new one, in the cashier, and pays at the gateway.
std::string PayInCashier(const driver::Driver& ui, const test::Simulator& simulator, std::mt19937_64& random, int pad);

// Records a few seconds of the device's screen from its tile's menu, which leaves a recording to play.
void RecordAPhone(const driver::Driver& ui, int pad);

} // namespace soak

// The order of the machine list: this computer first, then the others by their last login, newest first. Pure; any
// thread.
#pragma once

#include "service/api/Account.h"

#include <vector>

namespace settings {

// Each machine once: of several records with one id, the newest stays.
std::vector<LoginDeviceInfo> OrderMachines(std::vector<LoginDeviceInfo> machines, const std::string& thisMachine);

} // namespace settings

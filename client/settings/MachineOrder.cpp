#include "settings/MachineOrder.h"

#include "base/Text.h"

#include <algorithm>
#include <set>

namespace settings {

std::vector<LoginDeviceInfo> OrderMachines(std::vector<LoginDeviceInfo> machines, const std::string& thisMachine) {
    const auto loggedIn = [](const LoginDeviceInfo& machine) {
        return base::ParseNumber<std::int64_t>(machine.modifyTime).value_or(0);
    };
    std::ranges::stable_sort(machines, std::ranges::greater{}, loggedIn);
    std::stable_partition(machines.begin(), machines.end(),
                          [&](const LoginDeviceInfo& machine) { return machine.machineUnique == thisMachine; });

    std::set<std::string> seen;
    std::erase_if(machines, [&](const LoginDeviceInfo& machine) { return !seen.insert(machine.machineUnique).second; });
    return machines;
}

} // namespace settings

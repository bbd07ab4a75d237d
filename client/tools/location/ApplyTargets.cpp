#include "tools/location/ApplyTargets.h"

#include <algorithm>

namespace location {

std::vector<PadInfo> ApplyTargets(const std::vector<PadInfo>& group, int secondPadId, const PadInfo& own) {
    // A device taken out of the group into a window of its own moves alone.
    if (group.empty() || (own.padId == secondPadId && secondPadId != -1))
        return {own};
    std::vector<PadInfo> targets;
    std::ranges::copy_if(group, std::back_inserter(targets),
                         [&](const PadInfo& pad) { return pad.padId != secondPadId; });
    return targets;
}

} // namespace location

// Which devices a point that the user applies is noted for. Plain values; any thread.
#pragma once

#include "service/PadInfo.h"

#include <vector>

namespace location {

// `group` is empty outside group control. From the window that leads, every device of the group but the one in the
// second window; from that second window, or outside a group, the window's own device.
std::vector<PadInfo> ApplyTargets(const std::vector<PadInfo>& group, int secondPadId, const PadInfo& own);

} // namespace location

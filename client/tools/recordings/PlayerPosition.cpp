#include "recordings/PlayerPosition.h"

#include "base/Time.h"

#include <algorithm>

namespace recordings {

std::string PositionText(std::optional<std::int64_t> durationMs, std::int64_t positionMs) {
    const std::int64_t shownMs = durationMs ? *durationMs - positionMs : positionMs;
    return util::time::FormatHMS(std::max<std::int64_t>(0, shownMs) / 1000);
}

int SliderValueAt(std::optional<std::int64_t> durationMs, std::int64_t positionMs) {
    if (!durationMs || *durationMs <= 0)
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(positionMs * kSliderEnd / *durationMs, 0, kSliderEnd));
}

} // namespace recordings

// What the player shows of a position in a video: the time on its label and the value of its slider. No Win32.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace recordings {

// The slider runs from 0 to this.
inline constexpr int kSliderEnd = 100;

// What is left of a video with a length; how far it has played of one without.
std::string PositionText(std::optional<std::int64_t> durationMs, std::int64_t positionMs);
// 0 for a video without a length.
int SliderValueAt(std::optional<std::int64_t> durationMs, std::int64_t positionMs);

} // namespace recordings

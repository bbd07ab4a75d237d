// How the group-control page puts its two edits right while the user types. Pure; any thread.
#pragma once

#include <string>
#include <string_view>

namespace settings {

inline constexpr int kLongestDelay = 9999; // seconds
inline constexpr int kFewestInRow = 1;
inline constexpr int kMostInRow = 8;
inline constexpr int kUsualInRow = 3;

// The delay's text after a change: more than four characters become the longest delay.
std::string CorrectDelayText(std::string_view typed);
// When the user leaves the edit.
std::string CompleteDelayText(std::string_view typed);

// The row count's text after a change, given the last that was accepted (empty before any): an emptied edit takes
// the last one back, or the usual count; a number is brought into 1..8. The result is the new last accepted.
std::string CorrectRowCountText(std::string_view typed, std::string_view lastAccepted);

} // namespace settings

#include "settings/sync/SyncRules.h"

#include "base/Text.h"

#include <algorithm>

namespace settings {
namespace {

constexpr size_t kDelayDigits = 4;

} // namespace

std::string CorrectDelayText(std::string_view typed) {
    return typed.size() > kDelayDigits ? std::to_string(kLongestDelay) : std::string(typed);
}

std::string CompleteDelayText(std::string_view typed) {
    return typed.empty() ? "0" : std::string(typed);
}

std::string CorrectRowCountText(std::string_view typed, std::string_view lastAccepted) {
    if (typed.empty())
        return lastAccepted.empty() ? std::to_string(kUsualInRow) : std::string(lastAccepted);
    // The edit takes digits only; a number too long to read is too many.
    const int count = base::ParseNumber(typed).value_or(kMostInRow);
    return std::to_string(std::clamp(count, kFewestInRow, kMostInRow));
}

} // namespace settings

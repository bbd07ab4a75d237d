/*
 * Formats sizes with two decimals, switching the used part from MiB to GiB above one GiB.
 */
#include "transfer/disk/page/DiskSpace.h"

#include <cstdio>

namespace {

constexpr int64_t kMiB = int64_t{1} << 20;
constexpr int64_t kGiB = int64_t{1} << 30;
constexpr int kBadgeMost = 99;

} // namespace

std::string CapacityText(int64_t used, int64_t total) {
    char text[64];
    if (used <= kGiB)
        std::snprintf(text, sizeof text, "%.2fM/%.2fG", static_cast<double>(used) / kMiB,
                      static_cast<double>(total) / kGiB);
    else
        std::snprintf(text, sizeof text, "%.2fG/%.2fG", static_cast<double>(used) / kGiB,
                      static_cast<double>(total) / kGiB);
    return text;
}

std::optional<int> CapacityPercent(int64_t used, int64_t total) {
    if (total <= 0)
        return std::nullopt;
    // Multiplies before dividing, since used / total alone would be 0 for a disk that is not full.
    // The result is cut, not rounded: 1999 of 2000 gives 99.
    return static_cast<int>(used * 100 / total);
}

std::string TabCountText(int count) {
    return count > kBadgeMost ? "99+" : std::to_string(count);
}

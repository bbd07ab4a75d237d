// How the cloud-disk page speaks of the disk's space and of the counts on its tabs. Plain functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// "1024.00M/10.00G" up to one gibibyte used, "1.50G/10.00G" above.
std::string CapacityText(int64_t used, int64_t total);
// The share used, in whole percent; nothing for a disk without space.
std::optional<int> CapacityPercent(int64_t used, int64_t total);
// A tab's count: "99+" from 100 on.
std::string TabCountText(int count);

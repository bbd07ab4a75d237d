// Where screenshots lie: the client stores them there, and play windows open the folder. Any thread.
//
// A folder ends in a backslash and is not created. It is empty when the screenshots' root cannot be had.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

std::string ShotFolder(std::int64_t externalUserId, std::string_view padName, std::string_view padCode);
// For the screenshots of a whole group.
std::string BatchShotFolder(std::int64_t externalUserId);

// Without the characters that no file name may hold.
std::string FilterFileNameChars(std::string_view name);

} // namespace base

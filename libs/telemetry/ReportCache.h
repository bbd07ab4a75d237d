// The folder in which unsent events wait for the next start. Each file is the body of one request. Any thread.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace telemetry {

inline constexpr std::size_t kMaxCacheFiles = 50;

// Replaces a file of the same name and drops the oldest beyond kMaxCacheFiles. Gives the path, or "" on failure.
std::string StoreInCache(const std::string& name, const Json::Value& body);
// Full paths, oldest first.
std::vector<std::string> ListCache();

} // namespace telemetry

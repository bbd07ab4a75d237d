// Small texts made from numbers and addresses. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CommonUtil {

// "0K", "1.50K", "20.00M", "1.25G"
std::string FormatFileSize(std::int64_t bytes);

} // namespace CommonUtil

namespace util::StringU {

// The last part of a path or an address, without "?" and safe as a file name; empty when there is no such part.
std::string GetFileNameFromPath(std::string_view path);

// For names that must not collide; not for secrets.
std::string RandomDigits(std::size_t count = 32);

} // namespace util::StringU

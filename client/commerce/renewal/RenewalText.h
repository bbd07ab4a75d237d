// The texts of the auto-renewal windows, as plain functions. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "剩余时间：1天1小时1分1秒" from milliseconds; "剩余时间：已过期" for none left.
std::string FormatLeftTime(int64_t milliseconds);
// "2024年03月05日" in China time, from milliseconds since 1970 in decimal.
std::string RenewalDate(std::string_view milliseconds);
// The provider's name for its pay type; empty for one that has none.
std::string_view PayTypeName(int payType);

// Clocks, and times and durations as the user reads them. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CommonUtil {

// Milliseconds since 1970.
int64_t GetTimeStampMs();

// The local time as "2024-03-05 9:7:2.45".
std::string GetTimeString();

} // namespace CommonUtil

namespace util::time {

// The two largest units, from "45秒" to "3天4小时"; from ten days on only the days.
std::string FormatDuration(int64_t seconds);

// "27:03:09": the hours are not limited to a day.
std::string FormatHMS(int64_t seconds);

// Formats with strftime in China time, which the service's dates are in whatever the PC's zone.
// Empty for a time outside the calendar.
std::string FormatTime(int64_t milliseconds, const char* format);

// "2024-03-05 09:07:02" from milliseconds in decimal.
std::string FormatTimeString(std::string_view milliseconds);

// Days since 1970 in China time.
int GetDayKey(int64_t milliseconds);
int GetTodayKey();

} // namespace util::time

// "2024-03-05" from milliseconds in decimal.
std::string FormatMsToDate(std::string_view milliseconds);

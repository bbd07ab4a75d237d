#include "base/Time.h"

#include "base/Text.h"

#include <windows.h>

#include <chrono>
#include <ctime>

namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;

int64_t ChinaSeconds(int64_t milliseconds) {
    return milliseconds / 1000 + 8 * kHour;
}

std::string FormatDecimalTime(std::string_view milliseconds, const char* format) {
    return util::time::FormatTime(base::ParseNumber<int64_t>(milliseconds).value_or(0), format);
}

} // namespace

int64_t CommonUtil::GetTimeStampMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string CommonUtil::GetTimeString() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return base::Format("%04d-%02d-%02d %d:%d:%d.%d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                        now.wSecond, now.wMilliseconds);
}

namespace util::time {

std::string FormatDuration(int64_t seconds) {
    if (seconds < kMinute)
        return std::to_string(seconds) + "秒";
    if (seconds < kHour)
        return base::Format("%lld分%lld秒", seconds / kMinute, seconds % kMinute);
    if (seconds < kDay)
        return base::Format("%lld小时%lld分", seconds / kHour, seconds % kHour / kMinute);
    if (seconds < 10 * kDay)
        return base::Format("%lld天%lld小时", seconds / kDay, seconds % kDay / kHour);
    return base::Format("%lld天", seconds / kDay);
}

std::string FormatHMS(int64_t seconds) {
    return base::Format("%02lld:%02lld:%02lld", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string FormatTime(int64_t milliseconds, const char* format) {
    const std::time_t seconds = ChinaSeconds(milliseconds);
    std::tm calendar{};
    if (seconds < 0 || gmtime_s(&calendar, &seconds) != 0)
        return {};

    // Only the conversions go through strftime, which would read other text in the system's code page.
    std::string text;
    for (; *format; ++format) {
        if (format[0] != '%' || !format[1]) {
            text += *format;
            continue;
        }
        const char conversion[] = {'%', *++format, '\0'};
        char field[64];
        text.append(field, std::strftime(field, sizeof field, conversion, &calendar));
    }
    return text;
}

std::string FormatTimeString(std::string_view milliseconds) {
    return FormatDecimalTime(milliseconds, "%Y-%m-%d %H:%M:%S");
}

int GetDayKey(int64_t milliseconds) {
    return static_cast<int>(ChinaSeconds(milliseconds) / kDay);
}

int GetTodayKey() {
    return GetDayKey(CommonUtil::GetTimeStampMs());
}

} // namespace util::time

std::string FormatMsToDate(std::string_view milliseconds) {
    return FormatDecimalTime(milliseconds, "%Y-%m-%d");
}

/*
 * Turns the contract's raw times and pay type into the Chinese texts of the renewal windows, with
 * a fallback for values that cannot be read.
 */
#include "commerce/renewal/RenewalText.h"

#include "base/Text.h"
#include "base/Time.h"

namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kSecondsPerMinute = 60;

} // namespace

// For example 90061000 ms is 90061 s: 25 hours and 61 s over. 25 is above 24, so it reads 1天1小时,
// then 1分 and 1秒. Exactly 24 hours stays 24小时0秒, and 500 ms, less than a second, gives 0秒 and not
// the expired text.
std::string FormatLeftTime(int64_t milliseconds) {
    if (milliseconds <= 0)
        return "剩余时间：已过期";
    const int64_t seconds = milliseconds / 1000;
    std::string text = "剩余时间：";
    int64_t rest = 0;
    if (seconds > 0) {
        const int64_t hours = seconds / kSecondsPerHour;
        rest = seconds % kSecondsPerHour;
        text += hours <= kHoursPerDay ? base::Format("%lld小时", static_cast<long long>(hours))
                                      : base::Format("%lld天%lld小时", static_cast<long long>(hours / kHoursPerDay),
                                                     static_cast<long long>(hours % kHoursPerDay));
    }
    // A remainder of exactly a minute is told in seconds.
    if (rest > kSecondsPerMinute) {
        text += base::Format("%lld分", static_cast<long long>(rest / kSecondsPerMinute));
        rest %= kSecondsPerMinute;
    }
    return text + base::Format("%lld秒", static_cast<long long>(rest));
}

// Text that is no number counts as 0 and gives the first day of 1970.
std::string RenewalDate(std::string_view milliseconds) {
    return util::time::FormatTime(base::ParseNumber<int64_t>(milliseconds).value_or(0), "%Y年%m月%d日");
}

// The views point at literals, so they stay valid for as long as the program runs.
std::string_view PayTypeName(int payType) {
    switch (payType) {
    case 0:
        return "支付宝";
    case 2:
        return "微信";
    case 5:
        return "百度度小满";
    default:
        return {};
    }
}

#include "commerce/rewards/RbcExchange.h"

#include <cctype>

namespace rbc {
namespace {

// More days than a field of five digits holds are not asked for.
constexpr int64_t kMostDays = 99'999;

} // namespace

std::string BalanceText(int64_t balance) {
    return balance > kShownBalanceLimit ? "剩余：100w+" : "剩余：" + std::to_string(balance);
}

std::string RemainderText(int64_t balance, int64_t days, int64_t rate) {
    const int64_t left = balance - days * rate;
    return left <= 0 ? "红豆不足！" : BalanceText(left);
}

int64_t DaysOf(const std::string& text) {
    int64_t days = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        days = std::min(days * 10 + (c - '0'), kMostDays + 1);
    }
    return days;
}

std::optional<std::string> RefuseDays(const std::string& text) {
    if (text.empty())
        return "请输入需要兑换的天数";
    const int64_t days = DaysOf(text);
    if (days <= 0)
        return "兑换天数不能为0";
    return std::nullopt;
}

} // namespace rbc

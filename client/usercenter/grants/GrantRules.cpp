/*
 * Holds the checks and texts of the grant windows without touching a control. The form checks
 * return the tip for the first rule broken, so their order decides what the user is told first.
 */
#include "usercenter/grants/GrantRules.h"

#include "base/Text.h"
#include "base/Time.h"

namespace {

constexpr size_t kShortestCode = 10;
constexpr size_t kLongestCode = 20;

} // namespace

// A positive count wins over the expiry. With a count of 0 and an expiry 36 hours ahead the result
// is 1, as part days are dropped; an expiry already past gives 0, also for a negative count.
int DaysLeft(int leftOnlineTime, int64_t expireMs, int64_t nowMs) {
    constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
    if (leftOnlineTime > 0 || expireMs <= nowMs)
        return std::max(leftOnlineTime, 0);
    return static_cast<int>((expireMs - nowMs) / kDayMs);
}

std::string ClampGrantDays(std::string_view typed, int daysLeft) {
    if (typed.empty())
        return {};
    const std::optional<int> days = base::ParseNumber<int>(typed);
    if (!days || *days <= 0)
        return "0";
    // "12" with 5 days left becomes "5", and "-3" has already become "0" above. An empty edit
    // stays empty.
    return std::to_string(std::min(*days, daysLeft));
}

std::optional<std::string> CheckGrantForm(const GrantForm& form) {
    if (form.account && form.account->empty())
        return "请先输入被授权方账号！";
    if (form.days.empty())
        return "授权天数不能为空！";
    const int days = base::ParseNumber<int>(form.days).value_or(0);
    if (days <= 0)
        return "授权天数不能等于0！";
    if (form.daysLeft < days)
        return "授权天数不能大于云手机剩余天数！";
    if (form.dayLimit < days)
        return base::Format("单次授权天数不得超过%d天！", form.dayLimit);
    if (!form.agreed)
        return "请先阅读《Tessarune授权协议》！";
    return std::nullopt;
}

std::optional<std::string> CheckRedeemForm(bool agreed, std::string_view code, bool wantsPicture,
                                           std::string_view picture) {
    if (!agreed)
        return "请先阅读《Tessarune授权协议》";
    if (code.empty())
        return "请先输入授权码";
    if (wantsPicture && picture.empty())
        return "请先输入验证码";
    // Both bounds are allowed, and the length is counted in bytes.
    if (code.size() < kShortestCode || code.size() > kLongestCode)
        return "授权码长度需要在10和20之间";
    return std::nullopt;
}

std::string GrantModeText(GrantMode mode) {
    switch (mode) {
    case GrantMode::ToAccount:
        return "指定账号授权";
    case GrantMode::ByCode:
        return "授权码授权";
    case GrantMode::None:
        break;
    }
    return {};
}

std::string GrantExpiry(const GrantDetail& grant) {
    return util::time::FormatTimeString(std::to_string(grant.ExpireTime()));
}

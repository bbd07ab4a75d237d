#include "commerce/cashier/ShopRules.h"

#include "base/OutsideInput.h"
#include "base/Text.h"

namespace shop {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
// More minutes than this count as a further hour.
constexpr int kRoundingMinutes = 30;
constexpr int kMostHours = 99;

} // namespace

std::string FreeSpeedText(int minutes) {
    int days = minutes / kMinutesPerDay;
    const int rest = minutes % kMinutesPerDay;
    int hours = rest / kMinutesPerHour + (rest % kMinutesPerHour > kRoundingMinutes ? 1 : 0);
    if (hours >= kHoursPerDay) {
        hours = 0;
        ++days;
    }
    if (days == 0)
        return base::Format("恭喜获得免费加速%d小时", std::max(hours, 1));
    if (hours == 0)
        return base::Format("恭喜获得免费加速%d天", days);
    return base::Format("恭喜获得免费加速%d天%d小时", days, hours);
}

std::array<int, 3> CountdownParts(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const auto hours = static_cast<int>(std::min<int64_t>(seconds / 3600, kMostHours));
    return {hours, static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60)};
}

int64_t LatestCouponEnd(const std::vector<GiftBoxCoupon>& coupons, int64_t nowMs) {
    int64_t latest = 0;
    for (const GiftBoxCoupon& coupon : coupons)
        latest = std::max(latest, (coupon.couponEndTime - nowMs) / 1000);
    return latest;
}

std::string CouponQuery(std::string_view action, const GiftBoxCoupon& coupon) {
    if (coupon.supportGoods.empty())
        return {};
    const CouponGoods& goods = coupon.supportGoods.front();
    return base::Format("&action=%s&goodsId=%d&goodsType=%s&padType=%s&couponId=%d", base::UrlEncode(action).c_str(),
                        goods.goodsId, base::UrlEncode(goods.goodsType).c_str(), base::UrlEncode(goods.padType).c_str(),
                        coupon.couponId);
}

} // namespace shop

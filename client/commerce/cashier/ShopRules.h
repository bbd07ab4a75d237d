// The decisions of the cashier, the speed-up page and the gift box, as plain functions. No Win32. Any thread.
#pragma once

#include "service/api/Shop.h"

#include <array>

namespace shop {

// The congratulation for a free speed-up package of that many minutes, in whole hours rounded as the service does.
std::string FreeSpeedText(int minutes);

// Hours (at most 99), minutes and seconds of a countdown.
std::array<int, 3> CountdownParts(int64_t seconds);
// The seconds until the latest of the coupons ends; 0 when all have ended.
int64_t LatestCouponEnd(const std::vector<GiftBoxCoupon>& coupons, int64_t nowMs);

// What the cashier's address gets for a coupon's first goods, each value encoded. Empty for a coupon without goods.
std::string CouponQuery(std::string_view action, const GiftBoxCoupon& coupon);

} // namespace shop

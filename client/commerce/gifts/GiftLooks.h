// How gifts read on their cards: a coupon's value split into amount and unit, the order of a list, and the height of
// a short list of coupon cards. Plain values, no Win32.
#pragma once

#include "service/api/Gifts.h"

#include <optional>
#include <string>
#include <vector>

namespace gifts {

struct CouponMoney {
    std::string amount;
    // "折", "元", or empty.
    std::string unit;
};
CouponMoney SplitCouponMoney(const std::string& money);

// Unused: the first to expire first, then by type; used and expired: the latest first.
void SortCoupons(std::vector<GiftCoupInfo>& coupons, GiftState state);

// Two cards to a row: a list of one to four cards takes just their height; a longer one fills the page.
std::optional<int> CouponListHeight(int cards);

} // namespace gifts

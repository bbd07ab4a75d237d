#include "commerce/gifts/GiftLooks.h"

#include <algorithm>

namespace gifts {
namespace {

constexpr int kRowPitch = 112;
constexpr int kRowGap = 12;
constexpr int kCardsPerRow = 2;
constexpr int kMostFitted = 4;

} // namespace

CouponMoney SplitCouponMoney(const std::string& money) {
    size_t at = money.find("折");
    if (at == std::string::npos)
        at = money.find("元");
    if (at == std::string::npos)
        return {money, {}};
    return {money.substr(0, at), money.substr(at)};
}

void SortCoupons(std::vector<GiftCoupInfo>& coupons, GiftState state) {
    if (state == GiftState::Unused) {
        std::ranges::stable_sort(coupons, [](const GiftCoupInfo& a, const GiftCoupInfo& b) {
            return a.endTime != b.endTime ? a.endTime < b.endTime : a.couponType < b.couponType;
        });
    } else {
        std::ranges::stable_sort(coupons, std::ranges::greater(), &GiftCoupInfo::endTime);
    }
}

std::optional<int> CouponListHeight(int cards) {
    if (cards < 1 || cards > kMostFitted)
        return std::nullopt;
    return (cards + kCardsPerRow - 1) / kCardsPerRow * kRowPitch - kRowGap;
}

} // namespace gifts

#include "service/api/Gifts.h"

#include "service/Endpoints.h"

std::optional<GiftPage> GiftPage::Parse(const Json::Value& response) {
    if (!response.isObject())
        return std::nullopt;
    GiftPage page;
    if (const Json::Value& last = response["nextCursor"]; last.isInt64() && last.asInt64() > 0)
        page.lastPage = static_cast<int>(std::min<int64_t>(last.asInt64(), INT32_MAX));
    const Json::Value& gifts = response["gifts"];
    if (!gifts.isArray())
        return page;
    for (const Json::Value& gift : gifts) {
        const int type = base::JsonField<int>(gift, "giftType");
        if (type == static_cast<int>(GiftKind::Codes) && gift["activation"].isObject())
            base::ReadJson(gift["activation"], page.codes.emplace_back());
        else if (type == static_cast<int>(GiftKind::Coupons) && gift["coupon"].isObject())
            base::ReadJson(gift["coupon"], page.coupons.emplace_back());
    }
    return page;
}

namespace api {

Request<GiftPage> RequestGifts(GiftKind kind, GiftState state, int pageNum) {
    return Request<GiftPage>(endpoint::kGifts)
        .Param("pageSize", kGiftPageSize)
        .Param("pageNum", pageNum)
        .Param("giftStatus", static_cast<int>(state))
        .Tag(std::to_string(static_cast<int>(kind)));
}

} // namespace api

/*
 * Serves an account's coupons and activation codes, filtered by status and cut into pages. The
 * steering path fills the list: it replaces the gifts of one account with those in its body plus a
 * number of generated codes, all shaped by Gift. Both sides share the world's Gifts state, keyed
 * by user id, and steering locks the world before it touches that state.
 */
#include "base/Time.h"
#include "simulator/service/Rewards.h"
#include "simulator/service/Service.h"
#include "simulator/service/Steering.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

constexpr int kCodeGift = 1;
constexpr int kCouponGift = 2;
constexpr int kUnused = 2;
constexpr int kExpired = 3;

// "pageNum" counts from 1; "nextCursor" is the number of the last page.
Answer FindGifts(Call& call) {
    const int pageSize = call.Number("pageSize");
    const int pageNum = call.Number("pageNum");
    const int status = call.Number("giftStatus");
    if (pageSize < 1 || pageNum < 1 || status < 1 || status > 3)
        return Answer::Error(kBadParameter, "参数错误");
    // Pointers into the account's list, which hold because nothing changes the list during the
    // call.
    std::vector<const Json::Value*> matching;
    for (const Json::Value& gift : call.world.State<Gifts>().byUser[call.user->userId]) {
        if (base::JsonField<int>(gift, "giftStatus") == status)
            matching.push_back(&gift);
    }
    Json::Value page(Json::arrayValue);
    // With 25 matching gifts in pages of 10, page 3 starts at index 20 and holds five, and the
    // last page is 34 / 10 = 3. A page past the end is empty. Working in size_t keeps a large page
    // number from overflowing an int.
    const size_t first = static_cast<size_t>(pageNum - 1) * static_cast<size_t>(pageSize);
    for (size_t i = first; i < matching.size() && i < first + static_cast<size_t>(pageSize); ++i)
        page.append(*matching[i]);
    const auto lastPage = std::max<int64_t>(1, (static_cast<int64_t>(matching.size()) + pageSize - 1) / pageSize);
    return Answer::Ok(base::JsonObject({{"gifts", page}, {"nextCursor", lastPage}}));
}

// The status moves out of the record to the outer object, where FindGifts filters by it; the other
// members stay in the record.
Json::Value Gift(int type, const Json::Value& members) {
    const int status = base::JsonField(members, "giftStatus", kUnused);
    Json::Value record = members;
    record.removeMember("giftStatus");
    const int64_t now = CommonUtil::GetTimeStampMs();
    // An expired gift ended yesterday; the others hold for thirty days.
    const bool expired = status == kExpired;
    // Times among the given members win. By default an expired gift runs from 31 days ago to one
    // day ago, also thirty days.
    if (!record.isMember("startTime"))
        record["startTime"] = expired ? now - 31 * kDayMs : now;
    if (!record.isMember("endTime"))
        record["endTime"] = expired ? now - kDayMs : now + 30 * kDayMs;
    return base::JsonObject(
        {{"giftType", type}, {"giftStatus", status}, {type == kCodeGift ? "activation" : "coupon", record}});
}

} // namespace

void AddGiftSteering(httplib::Server& server, Service& service) {
    // The handler keeps a reference to the service, which must outlive the server's use of it.
    AddSteeringPath(server, Route::Post, "/sim/gifts", [&](const std::string&, const Json::Value& body) {
        const auto world = service.LockWorld();
        Account* account = world->FindAccount(base::JsonField<std::string>(body, "account", "demo"));
        if (!account)
            return Json::Value();
        std::vector<Json::Value>& gifts = world->State<Gifts>().byUser[account->userId];
        // The body replaces the list, so one without gifts empties it.
        gifts.clear();
        for (const Json::Value& coupon : body["coupons"])
            gifts.push_back(Gift(kCouponGift, coupon));
        for (const Json::Value& code : body["codes"])
            gifts.push_back(Gift(kCodeGift, code));
        // Gives GIFT0001, GIFT0002 and so on. Four digits are the minimum, and even the largest
        // int fits the buffer with its terminator.
        for (int i = 1; i <= base::JsonField<int>(body, "generatedCodes"); ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "GIFT%04d", i);
            gifts.push_back(
                Gift(kCodeGift, base::JsonObject({{"activationCode", code}, {"activationName", "礼包激活码"}})));
        }
        return base::JsonObject({{"gifts", static_cast<int>(gifts.size())}});
    });
}

Routes GiftRoutes() {
    return {
        {Route::Post, "/tsr/resource/post/gifts", Route::SignedSession, FindGifts},
    };
}

} // namespace sim

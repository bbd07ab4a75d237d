/*
 * Answers the wallet's requests: which top-ups are on sale, how they can be paid, the start of a
 * payment, its state and the list of paid ones. Gateway appends a top-up with status 0 to the Shop
 * state of the world; Shop::SettleTopUp later moves it to 1 or 2 and, for 1, raises the balance in
 * the knob "assets". OrderQuery and WalletRecords read the same list, so they learn of a payment
 * through that one status. Knobs can replace the offers, the pay modes and the records.
 */
#include "base/Time.h"
#include "simulator/service/Shop.h"
#include "simulator/service/areas/Areas.h"

#include <algorithm>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// A pay mode set by knob gets the "code_url" form of payInfo from Gateway only if it carries this
// payType.
constexpr int kWeChat = 2;
constexpr int kTopUpRecord = 1;

// The price is in fen and the shown text in yuan: 1000 goes with "10元". Neither is derived from
// the other, so change both together.
Json::Value Offer(int id, int fen, const char* name, const char* shown) {
    return JsonObject({{"goodsId", id}, {"goodsPrice", fen}, {"goodsName", name}, {"goodsPriceShow", shown}});
}

Json::Value PayMode(int type, const char* code, const char* name) {
    return JsonObject({{"payType", type},
                       {"payModeCode", code},
                       {"payModeName", name},
                       {"payModeDesc", name},
                       {"payModePhoto", ""},
                       {"payTypeName", name}});
}

// Gateway looks the chosen mode up in this same list, so a knob that leaves a mode out also makes
// Gateway refuse it.
Json::Value PayModes(const Call& call) {
    return call.world.knobs.get("payModes", base::ToJson(std::vector{PayMode(kWeChat, "WX_NATIVE", "微信支付"),
                                                                     PayMode(0, "ALIPAY_PC", "支付宝支付")}));
}

Answer WalletGoods(Call& call) {
    const Json::Value usual =
        base::ToJson(std::vector{Offer(11, 1000, "10元", "10元"), Offer(12, 3000, "30元", "30元"),
                                 Offer(13, 5000, "50元", "50元"), Offer(14, 10000, "100元", "100元")});
    return Answer::Ok(JsonObject({{"walletGoodsList", call.world.knobs.get("walletGoods", usual)}}));
}

Answer PayModesOfWallet(Call& call) {
    return Answer::Ok(PayModes(call));
}

// A top-up waits for the pay gateway, which a test or ./dev sim settles through POST /sim/orders/<paymentId>.
Answer Gateway(Call& call) {
    // Text that is no number becomes 0, which the check below refuses. An unreadable clientPrice
    // becomes -1, which no positive amount equals.
    const auto amount = base::ParseNumber<int64_t>(call.Param("rechargeAmount")).value_or(0);
    if (amount <= 0 || amount != base::ParseNumber<int64_t>(call.Param("clientPrice")).value_or(-1))
        return Answer::Error(kBadParameter, "充值金额有误");
    // Starts at -1 because 0 is a real type, that of ALIPAY_PC. If two modes share a code, the
    // later one counts.
    int payType = -1;
    for (const Json::Value& mode : PayModes(call)) {
        if (JsonField<std::string>(mode, "payModeCode") == call.Param("payModeCode"))
            payType = JsonField<int>(mode, "payType");
    }
    if (payType < 0)
        return Answer::Error(kBadParameter, "支付方式不存在");

    Shop& shop = call.world.State<Shop>();
    // The counter is raised first and padded to eight digits, so a counter at 0 gives PAY00000001.
    const std::string paymentId = base::Format("PAY%08lld", static_cast<long long>(++shop.lastOrderNumber));
    // Status 0 means not settled yet. The userId is what later ties the top-up to its owner in
    // OrderQuery and WalletRecords.
    shop.topUps.push_back(JsonObject({{"paymentId", paymentId},
                                      {"userId", call.user->userId},
                                      {"rechargeAmount", amount},
                                      {"payType", payType},
                                      {"orderPayStatus", 0},
                                      {"createTime", CommonUtil::GetTimeStampMs()}}));
    // The gateway's page, which the client shows in the user's browser.
    const Json::Value payInfo =
        payType == kWeChat ? JsonObject({{"code_url", "weixin://wxpay/bizpayurl?pr=" + paymentId}})
                           : Json::Value("<form id=\"pay\" action=\"https://gateway.example/pay\" method=\"post\">"
                                         "<input type=\"hidden\" name=\"order\" value=\"" +
                                         paymentId + "\"></form><script>document.forms[0].submit()</script>");
    return Answer::Ok(JsonObject({{"paymentId", paymentId}, {"payInfo", payInfo}}));
}

Answer OrderQuery(Call& call) {
    const Json::Value* topUp = call.world.State<Shop>().FindTopUp(call.Param("orderId"));
    // Another user's top-up gets the same answer as an unknown one, so the answer doesn't tell
    // that it exists.
    if (!topUp || JsonField<int64_t>(*topUp, "userId") != call.user->userId)
        return Answer::Error(kBadParameter, "订单不存在");
    return Answer::Ok(JsonObject({{"orderId", (*topUp)["paymentId"]}, {"orderPayStatus", (*topUp)["orderPayStatus"]}}));
}

// The paid top-ups, newest first, unless the knob "walletRecords" says otherwise.
Answer WalletRecords(Call& call) {
    // The knob is handed out as it stands, without the filter by user and status below.
    if (call.world.knobs.isMember("walletRecords"))
        return Answer::Ok(JsonObject({{"walletRecords", call.world.knobs["walletRecords"]}}));
    Json::Value records(Json::arrayValue);
    const std::vector<Json::Value>& topUps = call.world.State<Shop>().topUps;
    // Gateway appends at the end, so walking backwards gives the newest first.
    for (auto topUp = topUps.rbegin(); topUp != topUps.rend(); ++topUp) {
        if (JsonField<int64_t>(*topUp, "userId") != call.user->userId || JsonField<int>(*topUp, "orderPayStatus") != 1)
            continue;
        // The time goes out as text, though the top-up holds it as a number.
        records.append(JsonObject({{"changeAmount", (*topUp)["rechargeAmount"]},
                                   {"recordType", kTopUpRecord},
                                   {"recordTypeName", "钱包充值"},
                                   {"createTime", std::to_string(JsonField<int64_t>(*topUp, "createTime"))}}));
    }
    return Answer::Ok(JsonObject({{"walletRecords", records}}));
}

} // namespace

// Null if no top-up has that id. The pointer leads into topUps, so don't keep it across a Gateway
// call, whose append may move the elements.
Json::Value* Shop::FindTopUp(const std::string& paymentId) {
    const auto found = std::ranges::find_if(
        topUps, [&](const Json::Value& topUp) { return JsonField<std::string>(topUp, "paymentId") == paymentId; });
    return found == topUps.end() ? nullptr : &*found;
}

// A top-up is settled once: only from 0, and only to 1 or 2. Otherwise it returns false and
// changes nothing, so a repeated settlement can't raise the balance twice.
bool Shop::SettleTopUp(World& world, Json::Value& topUp, int payStatus) {
    if ((payStatus != 1 && payStatus != 2) || JsonField<int>(topUp, "orderPayStatus") != 0)
        return false;
    topUp["orderPayStatus"] = payStatus;
    if (payStatus == 1) {
        // Indexing creates the knob as null if it is missing, so the one check below covers both a
        // missing and a malformed value.
        Json::Value& assets = world.knobs["assets"];
        if (!assets.isObject())
            assets = JsonObject({{"rbcAmount", 0},
                                 {"walletAmount", 0},
                                 {"scoreGrade", 1},
                                 {"nextScoreAmount", 100},
                                 {"nextFirstRbc", "10"}});
        // Only status 1 gets here. A balance of 500 and a top-up of 1000 give 1500.
        assets["walletAmount"] =
            JsonField<int64_t>(assets, "walletAmount") + JsonField<int64_t>(topUp, "rechargeAmount");
    }
    return true;
}

// Gateway, OrderQuery and WalletRecords use call.user without a check, so their routes must be of
// a kind that supplies a user.
Routes WalletRoutes() {
    return {
        {Route::Post, "/tsr/resource/post/walletGoods", Route::SignedSession, WalletGoods},
        {Route::Post, "/pay/post/payModes", Route::SignedSession, PayModesOfWallet},
        {Route::Post, "/pay/post/gateway", Route::SignedSession, Gateway},
        {Route::Post, "/pay/post/orderQuery", Route::SignedSession, OrderQuery},
        {Route::Post, "/tsr/assets/post/walletRecords", Route::SignedSession, WalletRecords},
    };
}

} // namespace sim

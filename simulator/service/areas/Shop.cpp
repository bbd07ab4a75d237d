/*
 * Runs the shop of the simulated service: activation codes, orders, offers, and the steering paths
 * that set them up. Codes and orders lie in one Shop in the world's state. Steering requests put
 * them there, and client requests use the codes and list or delete the orders. An order that waits
 * for payment is settled through steering, and Settle then renews a device or adds one. Client
 * handlers reach the world through their call, while steering handlers first take it from
 * LockWorld.
 */
#include "simulator/service/Shop.h"
#include "base/Time.h"
#include "simulator/service/Service.h"
#include "simulator/service/Steering.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr int kMaxCodesPerBatch = 50;

// The failures of one code, as the service words them.
constexpr char kUnknownCode[] = "激活码不存在";
constexpr char kUsedCode[] = "激活码已被使用";
constexpr char kWrongKind[] = "激活码类型不符";

Shop& ShopOf(World& world) {
    return world.State<Shop>();
}

Json::Value Outcome(const std::string& code, const std::string& message) {
    return JsonObject({{"activationCode", code}, {"activationMsg", message}});
}

// Empty when the code may be used so.
std::string Refusal(const Shop& shop, const std::string& code, int type) {
    // Uses find and not the index operator, so asking for an unknown code does not add it.
    const auto found = shop.codes.find(code);
    if (found == shop.codes.end())
        return kUnknownCode;
    // Tested before the kind, so a used code of the wrong kind is reported as used.
    if (found->second.used)
        return kUsedCode;
    return found->second.activationType == type ? "" : kWrongKind;
}

// Adds to the later of the device's end and now. With 30 days, a device that has 5 days left ends
// in 35, and one that ended 3 days ago ends in 30.
void Renew(Device& device, int days) {
    const int64_t from = std::max(JsonField<int64_t>(device, "expireTime"), CommonUtil::GetTimeStampMs());
    device["expireTime"] = from + days * kDayMs;
}

// Type 2 renews existing devices; with another type a code adds a new device, provided that its
// own activationType is the same.
Answer ActivatePad(Call& call) {
    const int type = call.Number("activationType");
    const std::vector<std::string> codes = call.List("activationCodes");
    const std::vector<std::string> userPadIds = call.List("userPadIds");
    // For a renewal, code and device are paired by position, so both lists need the same length. A
    // batch of 51 codes is refused as a whole before one of them is used.
    if (codes.empty() || codes.size() > kMaxCodesPerBatch || (type == 2 && userPadIds.size() != codes.size()))
        return Answer::Error(kBadParameter, "参数错误");
    Shop& shop = ShopOf(call.world);
    Json::Value success(Json::arrayValue);
    Json::Value failed(Json::arrayValue);
    // Codes are judged one by one, and a failed one does not stop the rest. A code listed twice
    // succeeds the first time and then fails as used, because its mark is set before the next
    // round.
    for (size_t i = 0; i < codes.size(); ++i) {
        std::string refusal = Refusal(shop, codes[i], type);
        Device* device = type == 2 ? call.OwnDevice("userPadId", userPadIds[i]) : nullptr;
        // A fault of the code itself is reported first. When the device is what is missing, the
        // code stays unused and can be tried again.
        if (refusal.empty() && type == 2 && !device)
            refusal = "云手机不存在";
        if (!refusal.empty()) {
            failed.append(Outcome(codes[i], refusal));
            continue;
        }
        // Refusal has found this code already, so the index operator does not create an entry
        // here.
        ActivationCode& code = shop.codes[codes[i]];
        code.used = true;
        if (type == 2) {
            Renew(*device, code.days);
        } else {
            Device& added = call.world.AddDevice(call.user->userId);
            added["padGrade"] = code.padGrade;
            // A negative group becomes 0.
            added["groupId"] = std::max(call.Number("groupId"), 0);
        }
        success.append(Outcome(codes[i], type == 2 ? "续费成功" : "激活成功"));
    }
    return Answer::Ok(JsonObject({{"activateSuccess", success}, {"activateFailed", failed}}));
}

bool IsSpeedOrder(const Json::Value& order) {
    return JsonField<int>(order, "bizType") == kSpeedBizType;
}

// Works on a copy. The stored order keeps these members, since Settle and the filters by user and
// kind read them.
Json::Value Sent(Json::Value order) {
    for (const char* own : {"userId", "bizType", "action", "padCode", "padGrade"})
        order.removeMember(own);
    return order;
}

// Newest first; the cursor is the time of the last order sent.
Answer FindOrders(Call& call) {
    // One request gets either the speed orders or the others, not a mixture.
    const bool speed = call.Number("orderBizTypes") == kSpeedBizType;
    // Text that is not a number counts as 0, and no order with a positive time lies below that.
    const int64_t cursor = base::ParseNumber<int64_t>(call.Param("nextCursor")).value_or(0);
    const int pageSize = std::clamp(call.Number("pageSize", 100), 1, 100);
    // Holds pointers into the shop's orders, which must not change until the page has been copied.
    std::vector<const Json::Value*> mine;
    for (const Json::Value& order : ShopOf(call.world).orders) {
        if (JsonField<int64_t>(order, "userId") == call.user->userId && IsSpeedOrder(order) == speed &&
            JsonField<int64_t>(order, "orderTime") < cursor)
            mine.push_back(&order);
    }
    // Sorted by time and not by position, since an order can bring its own orderTime. Orders of
    // equal time keep the sequence in which they were added.
    std::ranges::stable_sort(mine, std::greater{},
                             [](const Json::Value* order) { return JsonField<int64_t>(*order, "orderTime"); });
    Json::Value orders(Json::arrayValue);
    for (size_t i = 0; i < mine.size() && i < static_cast<size_t>(pageSize); ++i)
        orders.append(Sent(*mine[i]));
    // With orders at 500, 400 and 300, a cursor of 900 and a page size of 2, the page holds 500
    // and 400, hasNext is true and the next cursor is 400. The following request finds 300 and
    // reports no more.
    const bool hasNext = mine.size() > static_cast<size_t>(pageSize);
    // An empty page returns the client's own cursor unchanged.
    const int64_t next = orders.empty() ? cursor : JsonField<int64_t>(orders[orders.size() - 1], "orderTime");
    return Answer::Ok(JsonObject({{"hasNext", hasNext}, {"nextCursor", next}, {"orders", orders}}));
}

Answer DeleteOrders(Call& call) {
    const bool all = call.Param("isAll") == "1";
    const std::vector<std::string> ids = call.List("orderIds");
    if (!all && ids.empty())
        return Answer::Error(kBadParameter, "参数错误");
    // Speed orders stay even when everything is to be deleted, and ids of another user's orders
    // have no effect. The answer is the same whether or not something was removed.
    std::erase_if(ShopOf(call.world).orders, [&](const Json::Value& order) {
        return JsonField<int64_t>(order, "userId") == call.user->userId && !IsSpeedOrder(order) &&
               (all || std::ranges::count(ids, JsonField<std::string>(order, "orderId")) > 0);
    });
    return Answer::Ok();
}

Answer GiftBox(Call& call) {
    return Answer::Ok(call.world.knobs.get("giftBox", JsonObject({{"popped", true}})));
}

Answer Broadcasts(Call& call) {
    const Json::Value usual = base::ToJson(std::vector<std::string>{"用户 138****0000 获得 VIP 月卡立减 10 元",
                                                                    "用户 139****1234 获得 GVIP 周卡立减 5 元"});
    return Answer::Ok(call.world.knobs.get("broadcasts", usual));
}

// The user's devices that the goods can renew.
Answer SimplePadList(Call& call) {
    const std::string padType = call.Param("padType");
    std::vector<Device*> renewable = call.OwnDevices();
    // An empty type lets all types through, but a device that renews itself is left out in either
    // case.
    std::erase_if(renewable, [&](const Device* device) {
        return (!padType.empty() && JsonField<std::string>(*device, "padType") != padType) ||
               JsonField<bool>(*device, "autoRenewal");
    });
    return Answer::Ok(ListOf(renewable, [](const Device& device) {
        return Pick(device, {"padId", "userPadId", "padCode", "padName", "padType", "padGrade"});
    }));
}

// A claim of the free speed-up package, which then is no longer waiting.
Answer ClaimFreeAccelerator(Call& call) {
    // The refusal stays in its knob, so further claims are refused too until that knob is changed.
    if (const Json::Value refusal = call.world.knobs["freeClaimRefusal"]; refusal.isObject())
        return Answer::Error(JsonField<int>(refusal, "code"), JsonField<std::string>(refusal, "msg"));
    Json::Value& offer = call.world.knobs["freeAccelerator"];
    // Without an offer the claim still succeeds and sets no status.
    if (offer.isObject())
        offer["receiveStatus"] = 0;
    return Answer::Ok();
}

void AddCodeSteering(httplib::Server& server, Service& service) {
    AddSteeringPath(server, Route::Post, "/sim/codes", [&](const std::string&, const Json::Value& body) {
        // One record is read from the body and copied to each listed code. A code that exists
        // already is overwritten, its used mark included.
        ActivationCode kind;
        base::ReadJson(body, kind);
        const auto world = service.LockWorld();
        for (const Json::Value& code : body["codes"])
            ShopOf(*world).codes[code.asString()] = kind;
        return JsonObject({{"codes", static_cast<int>(ShopOf(*world).codes.size())}});
    });
}

void AddOrderSteering(httplib::Server& server, Service& service) {
    // {"account", "orders": [members of each]} or {"account", "count", "order": members of all}.
    AddSteeringPath(server, Route::Post, "/sim/orders", [&](const std::string&, const Json::Value& body) {
        const auto world = service.LockWorld();
        const Account* account = world->FindAccount(JsonField<std::string>(body, "account", "demo"));
        if (!account)
            return Json::Value();
        // Both forms may come in one body: the listed orders are first, followed by "count" copies
        // of "order".
        Json::Value orders = body["orders"];
        for (int i = 0; i < JsonField<int>(body, "count"); ++i)
            orders.append(body.get("order", Json::objectValue));
        Json::Value ids(Json::arrayValue);
        // Added in list order, so the last one is the newest unless the orders name their own
        // times. The ids returned stand in the same order.
        for (const Json::Value& order : orders)
            ids.append(ShopOf(*world).AddOrder(account->userId, order)["orderId"]);
        return JsonObject({{"orderIds", ids}});
    });
    AddSteeringPath(server, Route::Post, "/sim/orders/([^/]+)", [&](const std::string& id, const Json::Value& body) {
        const auto world = service.LockWorld();
        // Top-ups are looked up first, so an id found there is not searched for among the orders.
        // A payment status that is not accepted gives null in both cases.
        if (Json::Value* topUp = ShopOf(*world).FindTopUp(id))
            return ShopOf(*world).SettleTopUp(*world, *topUp, JsonField<int>(body, "orderPayStatus")) ? *topUp
                                                                                                      : Json::Value();
        Json::Value* order = ShopOf(*world).FindOrder(id);
        if (!order || !ShopOf(*world).Settle(*world, *order, JsonField<int>(body, "orderPayStatus")))
            return Json::Value();
        return *order;
    });
}

void AddPageSteering(httplib::Server& server, Service& service) {
    // The lambda returns a copy of the log, made before the temporary from LockWorld is destroyed.
    AddSteeringPath(server, Route::Get, "/sim/pages",
                    [&](const std::string&, const Json::Value&) { return ShopOf(*service.LockWorld()).pageLog; });
    // {"call", "argument"}: the page calls the client so; {"click"}: the page's own button of that name.
    AddSteeringPath(server, Route::Post, "/sim/pages/([^/]+)", [&](const std::string& page, const Json::Value& body) {
        // Entries wait under the name of their page in the order they arrive, and the answer
        // confirms just that they were queued.
        ShopOf(*service.LockWorld()).clicks[page].push_back(body);
        return JsonObject({{"queued", true}});
    });
}

} // namespace

// Returns a pointer into the orders, or null for an unknown id. Use it before orders are added or
// erased.
Json::Value* Shop::FindOrder(const std::string& orderId) {
    const auto found = std::ranges::find_if(
        orders, [&](const Json::Value& order) { return JsonField<std::string>(order, "orderId") == orderId; });
    return found == orders.end() ? nullptr : &*found;
}

Json::Value& Shop::AddOrder(int64_t userId, Json::Value order) {
    // Raised first, so the first order has number 1 and lies 999,999 seconds back, about eleven
    // and a half days. Number 2 lies 999,998 seconds back, which leaves room for many orders
    // before one would reach the present.
    ++lastOrderNumber;
    // A second apart, so that the newest is the last one added.
    const int64_t time = CommonUtil::GetTimeStampMs() - 1000 * (1'000'000 - lastOrderNumber);
    const Json::Value usual =
        JsonObject({{"orderId", base::Format("ORD%08lld", static_cast<long long>(lastOrderNumber))},
                    {"orderTime", time},
                    {"orderPrice", 2990},
                    {"goodsSum", 1},
                    {"goodsSumAcc", 0},
                    {"orderStatus", kOrderPaid},
                    {"orderStatusName", "支付成功"},
                    {"goodsName", "VIP 月卡"},
                    {"bizType", 1},
                    {"orderItems", Json::Value(Json::arrayValue)},
                    {"orderItemsAcc", Json::Value(Json::arrayValue)}});
    Json::Value made = usual;
    // Members given by the caller win over the usual ones. An order that is to be settled later
    // has to bring the waiting status this way, since the usual one is already paid.
    for (const std::string& name : order.getMemberNames())
        made[name] = order[name];
    // Set after the copying, so a userId inside the given order does not decide whose it is.
    made["userId"] = userId;
    orders.push_back(made);
    return orders.back();
}

bool Shop::Settle(World& world, Json::Value& order, int payStatus) {
    // Only a waiting order can be settled, by 1 for paid or 2 for failed. A second call returns
    // false, so one payment cannot renew or add a device twice.
    if ((payStatus != 1 && payStatus != 2) || JsonField<int>(order, "orderStatus") != kOrderWaiting)
        return false;
    const bool paid = payStatus == 1;
    order["orderStatus"] = paid ? kOrderPaid : kOrderFailed;
    order["orderStatusName"] = paid ? "支付成功" : "支付失败";
    // A failed payment is a settled order as well: true is returned, and no device changes.
    if (!paid)
        return true;
    const auto userId = JsonField<int64_t>(order, "userId");
    // This search covers the whole world, hence the comparison of the owner below.
    Device* device = world.FindDevice("padCode", JsonField<std::string>(order, "padCode"));
    if (JsonField<std::string>(order, "action") == "renew" && device &&
        JsonField<int64_t>(*device, "userId") == userId) {
        // The length is fixed at 30 days and does not depend on the goods named in the order.
        Renew(*device, 30);
    } else {
        // Reached by new purchases, and also by a renewal whose device is not found or belongs to
        // another user.
        Device& added = world.AddDevice(userId);
        added["padGrade"] = JsonField<std::string>(order, "padGrade", "1");
        device = &added;
    }
    // Both branches leave the device set, so the item names the renewed or the added one.
    order["orderItems"] = base::ToJson(std::vector{JsonObject({{"padCode", (*device)["padCode"]},
                                                               {"padName", (*device)["padName"]},
                                                               {"orderStatus", kOrderPaid},
                                                               {"orderStatusName", "开通成功"}})});
    return true;
}

// The handlers keep a reference to the service and run long after this call, so the service has to
// live as long as the server takes requests.
void AddShopSteering(httplib::Server& server, Service& service) {
    AddCodeSteering(server, service);
    AddOrderSteering(server, service);
    AddPageSteering(server, service);
}

Routes ShopRoutes() {
    return {
        {Route::Post, "/tsr/assets/post/activatePad", Route::SignedSession, ActivatePad},
        {Route::Post, "/tsr/order/post/findOrders", Route::SignedSession, FindOrders},
        {Route::Post, "/tsr/order/post/deleteOrders", Route::SignedSession, DeleteOrders},
        {Route::Post, "/tsr/activity/post/treasureActivityInfo", Route::SignedSession, GiftBox},
        {Route::Get, "/tsr/activity/get/treasureAwardBroadcast", Route::Signature, Broadcasts},
        {Route::Post, "/tsr/information/post/popRecord", Route::SignedSession, Accept},
        {Route::Post, "/tsr/pad/post/findSimplePadList", Route::SignedSession, SimplePadList},
        {Route::Post, "/tsr/resource/post/receiveFreeAcceleratorNotify", Route::SignedSession, ClaimFreeAccelerator},
    };
}

} // namespace sim

#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonObject;

Answer FromKnob(const Call& call, const char* name, const Json::Value& usual) {
    return Answer::Ok(call.world.knobs.get(name, usual));
}

Answer UserProtocols(Call& call) {
    return FromKnob(call, "userProtocols", Json::arrayValue);
}

// What is read does not come again, as on the real service.
Answer UpdateMsgStatus(Call& call) {
    const std::vector<std::string> read = call.List("messageIds");
    if (read.empty())
        return Answer::Error(kBadParameter, "参数错误");
    Json::Value& protocols = call.world.knobs["userProtocols"];
    if (protocols.isArray()) {
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& protocol : protocols) {
            if (std::ranges::count(read, std::to_string(base::JsonField(protocol, "messageId", 0))) == 0)
                kept.append(protocol);
        }
        protocols = kept;
    }
    return Answer::Ok();
}

Answer ExpiringSoonPads(Call& call) {
    return FromKnob(
        call, "expiringPads",
        JsonObject({{"padNum", 0}, {"surplusHours", 0}, {"expirePadInfos", Json::Value(Json::arrayValue)}}));
}

Answer FreeAccelerator(Call& call) {
    return FromKnob(call, "freeAccelerator", JsonObject({{"acceleratorTime", 0}, {"receiveStatus", 0}}));
}

// The service names the month that the sign-ins count in by its first day, "2026-12-01", in China time.
Answer SigninTask(Call& call) {
    Json::Value signin = call.world.knobs.get(
        "signin", JsonObject({{"signinState", "2"},
                              {"signinTask",
                               JsonObject({{"taskModule", "2"}, {"taskCode", "daily_signin"}, {"finishCount", 0}})}}));
    if (signin.isObject() && !signin.isMember("signinMonth"))
        signin["signinMonth"] = util::time::FormatTime(CommonUtil::GetTimeStampMs(), "%Y-%m-01");
    return Answer::Ok(signin);
}

Answer Assets(Call& call) {
    return FromKnob(call, "assets",
                    JsonObject({{"rbcAmount", 0},
                                {"walletAmount", 0},
                                {"scoreGrade", 1},
                                {"nextScoreAmount", 100},
                                {"nextFirstRbc", "10"}}));
}

Answer WaitingRewards(Call& call) {
    return FromKnob(call, "waitingRewards", JsonObject({{"waitReceives", Json::Value(Json::arrayValue)}}));
}

Answer GoodsList(Call& call) {
    return FromKnob(call, "goods", Json::arrayValue);
}

Answer CheckSupportMac(Call& call) {
    if (!call.OwnDevice("padCode", call.Param("padCode")))
        return NoSuchDevice();
    return Answer::Ok(JsonObject({{"supportMac", call.world.Knob<std::string>("supportMac", "1")}}));
}

Answer PreviewUp(Call& call) {
    const Device* device = call.OwnDevice("padCode", call.Param("padCode"));
    if (!device)
        return NoSuchDevice();
    if ((*device)["expireTime"].asInt64() - CommonUtil::GetTimeStampMs() < kDayMs)
        return Answer::Error(1104078, "剩余时长不足一天");
    return Answer::Ok();
}

} // namespace

Routes HomeRoutes() {
    return {
        {Route::Post, "/tsr/information/post/checkUserProtocol", Route::SignedSession, UserProtocols},
        {Route::Post, "/tsr/information/post/updateMsgStatus", Route::SignedSession, UpdateMsgStatus},
        {Route::Post, "/tsr/pad/post/listExpiringSoonPadInfo", Route::SignedSession, ExpiringSoonPads},
        {Route::Post, "/tsr/resource/post/findFreeAccelerator", Route::SignedSession, FreeAccelerator},
        {Route::Post, "/tsr/resource/post/getCustomerServiceAddress", Route::SignedSession, Accept},
        {Route::Post, "/tsr/activity/post/findSigninTask", Route::SignedSession, SigninTask},
        {Route::Post, "/tsr/assets/post/findUserAssets", Route::SignedSession, Assets},
        {Route::Post, "/tsr/information/post/rbcWaitReceiveList", Route::SignedSession, WaitingRewards},
        {Route::Post, "/tsr/resource/post/goodsList", Route::SignedSession, GoodsList},
        {Route::Post, "/tsr/resource/post/checkSupportMac", Route::SignedSession, CheckSupportMac},
        {Route::Post, "/tsr/resource/post/previewUp", Route::SignedSession, PreviewUp},
    };
}

} // namespace sim

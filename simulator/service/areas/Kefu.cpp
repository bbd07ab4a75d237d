#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonObject;

Answer AuthCode(Call&) {
    return Answer::Ok(JsonObject({{"authCode", NewToken()}}));
}

Answer Note(Call& call) {
    return Answer::Ok(call.world.knobs.get("kefuNote", Json::objectValue));
}

Answer Apply(Call& call) {
    return Answer::Ok(JsonObject({{"ticket", NewToken()}, {"count", call.world.Knob("kefuQueue", 0)}}));
}

Answer CustomerVer(Call& call) {
    return Answer::Ok(JsonObject({{"customerVer", call.world.Knob("kefuVersion", 1)}}));
}

Answer LimitNow(Call&) {
    return Answer::Ok(
        JsonObject({{"limitNow", true}, {"leaveMessageText", "当前咨询人数较多，请留言，我们会尽快回复您。"}}));
}

} // namespace

Routes KefuRoutes() {
    return {
        {Route::Post, "/tsr/kefu/post/authCode", Route::SignedSession, AuthCode},
        {Route::Post, "/tsr/kefu/post/note", Route::Signature, Note},
        {Route::Post, "/tsr/kefu/post/apply", Route::Signature, Apply},
        {Route::Post, "/tsr/kefu/post/customerVer", Route::Signature, CustomerVer},
        {Route::Post, "/tsr/kefu/post/limitNow", Route::Signature, LimitNow},
    };
}

} // namespace sim

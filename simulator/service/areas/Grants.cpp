// Grants of devices to other accounts: to a named account, or through a code that another account redeems once.
#include "base/Time.h"
#include "simulator/service/PictureCode.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// The first asks for a picture code when none was sent, the second refuses one that does not
// match.
constexpr int kNeedPictureCode = 1102057;
constexpr int kWrongPictureCode = 1102006;
constexpr int kNotGranted = 1106164;
constexpr int kUnknownCode = 1106170;
constexpr int kCodeUsed = 1106171;
constexpr int kOwnCode = 1106172;
constexpr int kUnknownAccount = 1106173;
constexpr int kAlreadyGranted = 1106174;
constexpr int kCodeLength = 16;

// One device lent by its owner. Mode 1 names the grantee from the start; mode 2 carries a code and
// gets its grantee when Redeem accepts it.
struct Grant {
    std::string padCode;
    int userPadId = 0;
    std::string padName;
    int64_t ownerId = 0;
    // 0 until a code is redeemed.
    int64_t granteeId = 0;
    std::string granteeAccount;
    int mode = 1;
    int operate = 1;
    std::string code;
    int64_t expireTime = 0;
};

// A type of its own, by which the world's State finds the list. The list is shared by all
// accounts, so each lookup has to compare user ids.
struct Grants : std::vector<Grant> {};

Grants& GrantsOf(Call& call) {
    return call.world.State<Grants>();
}

// Finds the grant of the device if the caller is either its owner or its grantee. The pointer goes
// into the vector, so adding or erasing a grant invalidates it.
Grant* FindGrant(Call& call, int userPadId) {
    for (Grant& grant : GrantsOf(call)) {
        if (grant.userPadId == userPadId &&
            (grant.ownerId == call.user->userId || grant.granteeId == call.user->userId))
            return &grant;
    }
    return nullptr;
}

// "given" tells from which side the grant is seen: type 1 for the owner, 2 for the grantee. The
// account stays empty while a code waits to be redeemed.
Json::Value Describe(const Grant& grant, bool given) {
    Json::Value detail =
        JsonObject({{"grantOperate", grant.operate}, {"grantMode", grant.mode}, {"grantRelationType", grant.mode}});
    detail["grantInfo"] = JsonObject(
        {{"account", grant.granteeAccount}, {"expireTime", grant.expireTime}, {"grantPadType", given ? 1 : 2}});
    // Only grants by code show one; "usingState" turns from 0 to 1 once somebody has redeemed it.
    if (grant.mode == 2) {
        detail["grantCode"] = JsonObject({{"usingState", grant.granteeId != 0 ? 1 : 0},
                                          {"grantCodeStatus", 1},
                                          {"code", grant.code},
                                          {"expireTime", grant.expireTime}});
    }
    return detail;
}

// Fills in what both ways of granting share and returns a refusal, or nullopt when the grant may
// go ahead. It does not add the grant to the list: the caller does so after its own checks, so a
// refused grant leaves no trace.
std::optional<Answer> StartGrant(Call& call, Grant& grant) {
    Device* device = call.OwnDevice("userPadId", call.Param("userPadId"));
    if (!device)
        return NoSuchDevice();
    grant.padCode = JsonField<std::string>(*device, "padCode");
    grant.userPadId = JsonField<int>(*device, "userPadId");
    grant.padName = JsonField<std::string>(*device, "padName");
    // A code not yet redeemed counts as well, so a device has to have its grant cancelled before
    // it can get another.
    if (FindGrant(call, grant.userPadId))
        return Answer::Error(kAlreadyGranted, "该云手机已授权");
    grant.ownerId = call.user->userId;
    grant.operate = call.Number("grantOperate");
    // 7 days give an expiry of now plus 7 * kDayMs. Zero or fewer days are refused just below, and
    // the caller then drops the half-filled grant.
    grant.expireTime = CommonUtil::GetTimeStampMs() + call.Number("grantDays") * kDayMs;
    if (call.Number("grantDays") <= 0)
        return Answer::Error(kBadParameter, "授权天数不正确");
    return std::nullopt;
}

// The picture code is checked before the grant code, so while the account needs one, a caller
// without it learns nothing about whether the grant code exists.
Answer Redeem(Call& call) {
    if (call.user->needPictureCode && call.Param("verificationCode").empty())
        return Answer::Error(kNeedPictureCode, "请输入图形验证码");
    if (call.user->needPictureCode && !call.world.State<PictureCode>().Matches(call.Param("verificationCode")))
        return Answer::Error(kWrongPictureCode, "图形验证码不正确");
    for (Grant& grant : GrantsOf(call)) {
        if (grant.mode != 2 || grant.code != call.Param("grantCode"))
            continue;
        // Comes before the test for a used code, so owners get this answer for their own code even
        // after someone has redeemed it.
        if (grant.ownerId == call.user->userId)
            return Answer::Error(kOwnCode, "不能使用自己的授权码");
        if (grant.granteeId != 0)
            return Answer::Error(kCodeUsed, "授权码已被使用");
        // Setting the grantee is what marks the code as used.
        grant.granteeId = call.user->userId;
        grant.granteeAccount = call.user->mobilePhone.empty() ? call.user->userName : call.user->mobilePhone;
        // A successful redemption lifts the demand for a picture code; a failed one leaves it in
        // place.
        call.user->needPictureCode = false;
        return Answer::Ok(Json::objectValue, "授权成功");
    }
    return Answer::Error(kUnknownCode, "授权码不存在");
}

// Way "2" redeems a code, and any other value grants directly to a named account.
Answer GrantAuthorization(Call& call) {
    if (call.Param("grantWay") == "2")
        return Redeem(call);
    Grant grant;
    // Runs before the grantee is looked up, so a problem with the device or the days is reported
    // ahead of an unknown account.
    if (const auto refusal = StartGrant(call, grant))
        return *refusal;
    const Account* grantee = call.world.FindAccount(call.Param("granteeAccount"));
    if (!grantee || grantee->userId == call.user->userId)
        return Answer::Error(kUnknownAccount, "被授权账号不存在");
    grant.granteeId = grantee->userId;
    // Kept as the caller typed it, whereas Redeem takes the phone number or user name from the
    // account.
    grant.granteeAccount = call.Param("granteeAccount");
    GrantsOf(call).push_back(grant);
    return Answer::Ok(Json::objectValue, "授权成功");
}

// The grantee id stays 0, which is how Redeem knows that the code is still free.
Answer GenerateAuthCode(Call& call) {
    Grant grant{.mode = 2};
    if (const auto refusal = StartGrant(call, grant))
        return *refusal;
    grant.code = NewToken().substr(0, kCodeLength);
    GrantsOf(call).push_back(grant);
    return Answer::Ok(JsonObject({{"grantCode", grant.code}}));
}

Answer FindGrantInfo(Call& call) {
    const Grant* grant = FindGrant(call, call.Number("userPadId"));
    if (!grant)
        return Answer::Error(kNotGranted, "该云手机未授权");
    return Answer::Ok(Describe(*grant, grant->ownerId == call.user->userId));
}

// Either side may cancel, since FindGrant accepts the owner and the grantee alike.
Answer CancelPadGrant(Call& call) {
    const Grant* grant = FindGrant(call, call.Number("userPadId"));
    if (!grant)
        return Answer::Error(kNotGranted, "该云手机未授权");
    // Compares addresses, so exactly the grant found goes, even if another has equal members. The
    // pointer must not be used after this.
    std::erase_if(GrantsOf(call), [&](const Grant& known) { return &known == grant; });
    return Answer::Ok(Json::objectValue, "取消授权成功");
}

// Type "1" lists what the caller has granted, and any other value what the caller has received.
Answer FindGrantList(Call& call) {
    const bool given = call.Param("padGrantType") == "1";
    Json::Value list(Json::arrayValue);
    for (const Grant& grant : GrantsOf(call)) {
        // A code not yet redeemed has grantee 0 and so is listed on its owner's side.
        if ((given ? grant.ownerId : grant.granteeId) != call.user->userId)
            continue;
        Json::Value row = JsonObject({{"padCode", grant.padCode},
                                      {"userPadId", grant.userPadId},
                                      {"userPadName", grant.padName},
                                      {"expireTime", grant.expireTime}});
        row["grant"] = Describe(grant, given);
        list.append(row);
    }
    // The whole list goes out in one answer, so there is no next page to ask for.
    return Answer::Ok(JsonObject({{"grantList", list}, {"hasNext", false}, {"nextCursor", 0}}));
}

} // namespace

Routes GrantRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/grantAuthorization", Route::SignedSession, GrantAuthorization},
        {Route::Post, "/tsr/pad/post/generateAuthCode", Route::SignedSession, GenerateAuthCode},
        {Route::Post, "/tsr/pad/post/findGrantInfo", Route::SignedSession, FindGrantInfo},
        {Route::Post, "/tsr/pad/post/cancelPadGrant", Route::SignedSession, CancelPadGrant},
        {Route::Post, "/tsr/pad/post/findGrantList", Route::SignedSession, FindGrantList},
    };
}

} // namespace sim

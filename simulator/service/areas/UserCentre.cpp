// The personal centre: profile and head picture, password, e-mail address and moving to another number.
#include "base/TextRules.h"
#include "simulator/service/PictureCode.h"
#include "simulator/service/areas/Areas.h"

#include <regex>

namespace sim {
namespace {

constexpr int kWrongPassword = 1102012;
constexpr int kHasPassword = 1102013;
constexpr int kWrongPictureCode = 1102006;
constexpr int kWrongMailCode = 1102030;
constexpr int kNoEmail = 1102031;
constexpr int kNotVerified = 1102032;
constexpr int kPhoneTaken = 1102010;
constexpr char kAvatarPath[] = "/sim/avatar";

// By user id.
struct UserCentreState {
    std::map<int64_t, std::string> pendingEmails;
    std::map<int64_t, std::string> pictures;
    std::map<int64_t, bool> rebindVerified;
    int pictureVersion = 0;
};

UserCentreState& StateOf(Call& call) {
    return call.world.State<UserCentreState>();
}

bool IsEmail(const std::string& text) {
    static const std::regex mail(R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)");
    return std::regex_match(text, mail);
}

Answer UpdateUserData(Call& call) {
    call.user->nickName = call.Param("nickName");
    if (const std::string picture = call.Param("imageFile"); !picture.empty()) {
        UserCentreState& state = StateOf(call);
        state.pictures[call.user->userId] = picture;
        // A new address for each picture, as the service's storage gives.
        call.user->imageUrl = base::Format("%s%s?user=%lld&v=%d", call.addresses.service.c_str(), kAvatarPath,
                                           static_cast<long long>(call.user->userId), ++state.pictureVersion);
    }
    return Answer::Ok(Json::objectValue, "修改成功");
}

Answer Avatar(Call& call) {
    const auto found = StateOf(call).pictures.find(std::atoll(call.Param("user").c_str()));
    if (found == StateOf(call).pictures.end())
        return {.code = kBadParameter, .message = "没有头像", .status = 404};
    return Answer::File("image/png", [bytes = found->second] { return bytes; });
}

Answer UpdatePassword(Call& call) {
    if (call.Param("originalPassword") != call.user->password)
        return Answer::Error(kWrongPassword, "原密码错误");
    if (!IsValidPassword(call.Param("password")))
        return Answer::Error(kBadParameter, "密码须为8-20位字母和数字");
    call.user->password = call.Param("password");
    return Answer::Ok(Json::objectValue, "密码修改成功");
}

Answer SupplementPassword(Call& call) {
    if (!call.user->password.empty())
        return Answer::Error(kHasPassword, "该账号已设置密码");
    if (!IsValidPassword(call.Param("password")))
        return Answer::Error(kBadParameter, "密码须为8-20位字母和数字");
    call.user->password = call.Param("password");
    return Answer::Ok();
}

Answer SendBindEmailCode(Call& call) {
    if (!IsEmail(call.Param("userEmail")))
        return Answer::Error(kBadParameter, "邮箱格式不正确");
    if (!call.world.State<PictureCode>().Matches(call.Param("validCode")))
        return Answer::Error(kWrongPictureCode, "图形验证码不正确");
    StateOf(call).pendingEmails[call.user->userId] = call.Param("userEmail");
    return Answer::Ok(Json::objectValue, "邮件已发送");
}

Answer BindEmail(Call& call) {
    const auto pending = StateOf(call).pendingEmails.find(call.user->userId);
    if (pending == StateOf(call).pendingEmails.end() || pending->second != call.Param("userEmail") ||
        call.Param("code") != kSmsCode)
        return Answer::Error(kWrongMailCode, "邮箱验证码不正确");
    call.user->userEmail = pending->second;
    StateOf(call).pendingEmails.erase(pending);
    return Answer::Ok(Json::objectValue, "邮箱绑定成功");
}

Answer SendUnbindEmailCode(Call& call) {
    if (call.user->userEmail.empty() || call.Param("userEmail") != call.user->userEmail)
        return Answer::Error(kNoEmail, "未绑定邮箱");
    return Answer::Ok(Json::objectValue, "邮件已发送，请注意查收");
}

Answer UnbindEmail(Call& call) {
    if (call.user->userEmail.empty())
        return Answer::Error(kNoEmail, "未绑定邮箱");
    // The SMS and the mail bring the same code here.
    if (call.Param("validCode") != kSmsCode)
        return Answer::Error(kWrongMailCode, "验证码不正确");
    call.user->userEmail.clear();
    return Answer::Ok(Json::objectValue, "邮箱解绑成功");
}

Answer RebindPhone(Call& call) {
    Account& user = *call.user;
    if (call.Param("beforeMobilePhone") != user.mobilePhone || call.Param("mobileCode") != kSmsCode)
        return Answer::Error(kBadParameter, "手机号或验证码不正确");
    bool& verified = StateOf(call).rebindVerified[user.userId];
    if (call.Param("rebindStatus") == "0") {
        verified = true;
        return Answer::Ok();
    }
    const std::string after = call.Param("afterMobilePhone");
    if (!std::exchange(verified, false))
        return Answer::Error(kNotVerified, "请先验证原手机号");
    if (!IsPhoneNumber(after))
        return Answer::Error(kBadParameter, "手机号格式不正确");
    if (call.world.FindAccount(after))
        return Answer::Error(kPhoneTaken, "该手机号已绑定其他账号");
    if (user.userName == user.mobilePhone)
        user.userName = after;
    user.mobilePhone = after;
    return Answer::Ok(Json::objectValue, "换绑成功");
}

} // namespace

Routes UserCentreRoutes() {
    return {
        {Route::Post, "/runeauth/user/updateUserData.html", Route::Session, UpdateUserData},
        {Route::Get, kAvatarPath, Route::Nothing, Avatar},
        {Route::Post, "/tsr/user/post/updatePassword", Route::SignedSession, UpdatePassword},
        {Route::Post, "/tsr/user/post/supplementPassword", Route::SignedSession, SupplementPassword},
        {Route::Get, "/runeauth/email/checkVaildCodeRs.html", Route::Session, SendBindEmailCode},
        {Route::Get, "/runeauth/email/checkEmailValidCode.html", Route::Session, BindEmail},
        {Route::Post, "/runeauth/email/sendUnBundEmailVaildCode.html", Route::Session, SendUnbindEmailCode},
        {Route::Post, "/runeauth/email/unBundEmail.html", Route::Session, UnbindEmail},
        {Route::Get, "/tsr/oauth/get/checkRebindPhone", Route::Signature, Accept},
        {Route::Post, "/tsr/oauth/post/rebindMobilePhone", Route::SignedSession, RebindPhone},
    };
}

} // namespace sim

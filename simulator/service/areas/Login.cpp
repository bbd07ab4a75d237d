#include "base/Crypto.h"
#include "base/Text.h"
#include "simulator/service/OutsideAccounts.h"
#include "simulator/service/PictureCode.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonObject;
using util::algorithm::CalcStringMD5;

constexpr int kUnknownUser = 1102001;
constexpr int kWrongPassword = 1102002;
constexpr int kWrongSmsCode = 1102003;
constexpr int kNeedPictureCode = 1102005;
constexpr int kWrongPictureCode = 1102006;
constexpr int kStaleAutoLogin = 1102020;
constexpr int kSmsNeedsPictureCode = 1102057;
constexpr int kNewDevice = 1102073;

// By user id. Each is good for one login.
struct SignKeys : std::map<int64_t, std::string> {};

Answer AuthCode(Call& call) {
    const Account* account = call.world.FindAccount(call.Param("userName"));
    // An unknown phone number may still log in by SMS, which registers it.
    if (!account && !IsPhoneNumber(call.Param("userName")))
        return Answer::Error(kUnknownUser, "用户不存在");

    const int64_t userId = account ? account->userId : 0;
    const std::string signKey = call.world.Knob("signKey", NewToken());
    call.world.State<SignKeys>()[userId] = signKey;
    return Answer::Ok(
        JsonObject({{"authCode", NewToken()}, {"expiresIn", 300}, {"signKey", signKey}, {"userId", userId}}));
}

Answer LogIn(Call& call, const Account& account) {
    NoteLoginMachine(call, account);
    return Answer::Ok(OpenLogin(call.world, account));
}

Answer AuthorisationPage(Call& call) {
    return Answer::Ok(JsonObject({{"url", call.addresses.web + "/oauth/authorize/" + call.Param("type")}}));
}

Answer LogInByPassword(Call& call, Account& account) {
    const auto signKey = call.world.State<SignKeys>().extract(account.userId);
    if (account.needPictureCode && call.Param("validCode").empty())
        return Answer::Error(kNeedPictureCode, "请输入图形验证码");
    if (account.needPictureCode && !call.world.State<PictureCode>().Matches(call.Param("validCode")))
        return Answer::Error(kWrongPictureCode, "图形验证码不正确");

    const std::string digest = CalcStringMD5(std::to_string(account.userId) + "##" + account.password);
    if (!signKey || account.password.empty() || call.Param("signPwd") != CalcStringMD5(digest + signKey.mapped()))
        return Answer::Error(kWrongPassword, "账号或密码错误");

    if (account.needDeviceCode && call.Param("smsCode").empty())
        return Answer::Error(kNewDevice, "您正在新设备上登录，请验证手机号");
    if (account.needDeviceCode && call.Param("smsCode") != kSmsCode)
        return Answer::Error(kWrongSmsCode, "短信验证码不正确");
    account.needPictureCode = account.needDeviceCode = false;
    return LogIn(call, account);
}

Answer CheckLogin(Call& call) {
    if (const std::string code = call.Param("baiDuCode"); !code.empty()) {
        const Account* granted = RedeemOutsideCode(call.world, code);
        return granted ? LogIn(call, *granted) : Answer::Error(kOutsideRefused, kOutsideRefusal);
    }
    const std::string name = call.Param("userName");
    Account* account = call.world.FindAccount(name);
    if (call.Param("checkLoginType") == "2") {
        if (call.Param("registerLoginSmsCode") != kSmsCode)
            return Answer::Error(kWrongSmsCode, "短信验证码不正确");
        if (!account && call.Param("autoRegister") == "1" && IsPhoneNumber(name))
            account = &call.world.AddAccount(name, "", name);
        if (account)
            return LogIn(call, *account);
    }
    if (!account)
        return Answer::Error(kUnknownUser, "用户不存在");
    if (call.Param("isAuto") != "1")
        return LogInByPassword(call, *account);
    if (call.Param("opid") != account->Opid())
        return Answer::Error(kStaleAutoLogin, "自动登录已失效，请重新登录");
    return LogIn(call, *account);
}

Answer NewPictureCode(Call& call) {
    PictureCode& code = call.world.State<PictureCode>();
    code.Renew();
    return Answer::File("image/png", [code] { return code.DrawPng(); });
}

Answer SendSms(Call& call) {
    const Account* account = call.world.FindAccount(call.Param("mobilePhone"));
    // The check of a new computer names the account as it was typed.
    if (!IsPhoneNumber(call.Param("mobilePhone")) && !(account && call.Param("smsBusinessCode") == "RISK_LOGIN"))
        return Answer::Error(kBadParameter, "手机号格式不正确");
    const std::string typed = call.Param("verificationCode");
    if (typed.empty() && account && account->needPictureCode)
        return Answer::Error(kSmsNeedsPictureCode, "请输入图形验证码");
    if (!typed.empty() && !call.world.State<PictureCode>().Matches(typed))
        return Answer::Error(kWrongPictureCode, "图形验证码不正确");
    return Answer::Ok();
}

Answer BindPhoneRemind(Call& call) {
    const Account& user = *call.user;
    return Answer::Ok(
        JsonObject({{"remindFlag", user.remindFlag}, {"doneFlag", user.doneFlag}, {"isNewUser", user.isNewUser}}));
}

Answer FindUser(Call& call) {
    const Account& user = *call.user;
    return Answer::Ok(JsonObject({{"externalUserId", user.externalUserId},
                                  {"imageUrl", user.imageUrl},
                                  {"nickName", user.nickName},
                                  {"userEmail", user.userEmail},
                                  {"userMobilePhone", user.mobilePhone},
                                  {"passwordNotExist", int{user.password.empty()}}}));
}

} // namespace

Json::Value OpenLogin(World& world, const Account& account) {
    return JsonObject({{"userId", account.userId},
                       {"sessionId", world.OpenSession(account)},
                       {"accessToken", world.NewSecret()},
                       {"refreshToken", world.NewSecret()},
                       {"mobilePhone", account.mobilePhone},
                       {"opid", account.Opid()}});
}

bool IsPhoneNumber(const std::string& text) {
    constexpr size_t kDigits = 11;
    return text.size() == kDigits && text.starts_with('1') && util::StringU::IsDigits(text);
}

Routes LoginRoutes() {
    return {
        {Route::Get, "/tsr/oauth/get/authCode", Route::Signature, AuthCode},
        {Route::Get, "/tsr/oauth/get/pcThirdUrl", Route::Signature, AuthorisationPage},
        {Route::Post, "/tsr/oauth/post/checkLogin", Route::Signature, CheckLogin},
        {Route::Get, "/tsr/resource/get/loginImage", Route::Signature, NewPictureCode},
        {Route::Get, "/tsr/resource/get/imageCode", Route::Signature, NewPictureCode},
        {Route::Post, "/tsr/sms/post/send", Route::Signature, SendSms},
        {Route::Post, "/tsr/user/post/checkBindMobilePhoneRemind", Route::SignedSession, BindPhoneRemind},
        {Route::Post, "/tsr/user/post/findUser", Route::SignedSession, FindUser},
    };
}

} // namespace sim

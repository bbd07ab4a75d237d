/*
 * Turns the stored forms of remembered accounts back into records. ReadStoredUserInfo undoes
 * Base64 and, where needed, the data protection, then passes the JSON to ParseUserInfoFromData; a
 * failure at any of these steps gives nothing. The switch-account list is parsed separately, from
 * plain JSON.
 */
#include "service/LoginUtil.h"

#include "base/BinaryText.h"
#include "base/DataProtection.h"
#include "base/Json.h"
#include "base/Log.h"

namespace LoginUtil {
namespace {

// WeChat and QQ need the stored Password, Baidu needs the openId; the other kinds are not held to
// either.
bool CanLogInAlone(const LocalUserInfo& info) {
    if (info.nLoginType == LoginKind::WeChat || info.nLoginType == LoginKind::QQ)
        return !info.Password.empty();
    return info.nLoginType != LoginKind::Baidu || !info.openId.empty();
}

} // namespace

std::optional<LocalUserInfo> ReadStoredUserInfo(const std::string& account, std::string_view stored) {
    std::optional<std::string> json = CommonUtil::Base64Decode(stored);
    // Older versions wrote the JSON text unprotected.
    if (json && !json->starts_with('{'))
        json = base::UnprotectData(*json);
    std::optional<LocalUserInfo> info = json ? ParseUserInfoFromData(*json) : std::nullopt;
    // The caller's name wins over the "Account" inside the record.
    if (info)
        info->Account = account;
    return info;
}

std::optional<LocalUserInfo> ParseUserInfoFromData(std::string_view json) {
    const std::optional<Json::Value> object = base::ParseJson(json);
    // The look-ups by name below need an object; jsoncpp does not allow them on an array or a
    // number.
    if (!object || !object->isObject()) {
        TS_LOG_ERROR("a saved account is no JSON object");
        return std::nullopt;
    }
    // Stricter than a field list: a doubtful value must not switch the automatic login on.
    const auto text = [&](const char* name) { return (*object)[name].isString() ? (*object)[name].asString() : ""; };
    // A missing member or one of another type counts as 0, so "AutoLogin": "1", a text, leaves the
    // automatic login off.
    const auto number = [&](const char* name) { return (*object)[name].isInt() ? (*object)[name].asInt() : 0; };

    LocalUserInfo info{.Account = text("Account"),
                       .Password = text("Password"),
                       .nLoginType = static_cast<LoginKind>(number("nLoginType")),
                       .Index = number("Index"),
                       .SavePassword = number("SavePassword") != 0,
                       .accessToken = text("accessToken"),
                       .refreshToken = text("refreshToken"),
                       .sessionId = text("sessionId"),
                       .openId = text("openId"),
                       .MobilePhone = text("MobilePhone")};
    if (info.nLoginType == LoginKind::QQ)
        info.unionId = text("unionId");
    // Comes last because the check reads the finished record: a Baidu account with AutoLogin 1 but
    // no openId ends up with false.
    info.AutoLogin = number("AutoLogin") != 0 && CanLogInAlone(info);
    return info;
}

std::optional<std::vector<AccountSession>> ParseSwitchAccounts(std::string_view json) {
    return base::ParseJsonAs<std::vector<AccountSession>>(json);
}

} // namespace LoginUtil

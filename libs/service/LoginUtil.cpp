#include "service/LoginUtil.h"

#include "base/BinaryText.h"
#include "base/DataProtection.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Registry.h"
#include "base/UserSettings.h"

namespace LoginUtil {
namespace {

std::string FileInUserFolder(const char* name) {
    const std::string cache = util::Path::GetAppCachePath();
    if (cache.empty())
        return {};
    const std::string folder = cache + "User";
    if (base::EnsureFolder(folder))
        return folder + '\\' + name;
    TS_LOG_ERROR("error, %s", folder.c_str());
    return {};
}

base::IniFile FileOf(LoginTab tab) {
    return base::IniFile(tab == LoginTab::Account ? GetAccountFilePath() : GetPhoneFilePath());
}

const char* SectionOf(LoginTab tab) {
    return tab == LoginTab::Account ? "UserInfo" : "UserInfoPhone";
}

} // namespace

std::string GetAccountFilePath() {
    return FileInUserFolder("data_account_info.ini");
}

std::string GetPhoneFilePath() {
    return FileInUserFolder("data_phone_info.ini");
}

std::string GetSwitchAccountFilePath() {
    return FileInUserFolder("switchAcount");
}

std::vector<LocalUserInfo> ReadUserInfos(LoginTab tab) {
    std::vector<LocalUserInfo> list;
    for (const auto& [account, stored] : FileOf(tab).GetSection(SectionOf(tab))) {
        if (auto info = ReadStoredUserInfo(account, stored); info && list.size() < kMaxSavedAccounts)
            list.push_back(std::move(*info));
    }
    return list;
}

bool SaveUserInfos(const std::vector<LocalUserInfo>& list, LoginTab tab) {
    std::map<std::string, std::string> entries;
    for (const LocalUserInfo& info : list)
        entries[info.Account] = SerialLocalUserInfo(info);
    const bool saved = FileOf(tab).ReplaceWithSection(SectionOf(tab), entries);
    if (!saved)
        TS_LOG_ERROR("cannot save the section %s", SectionOf(tab));
    return saved;
}

std::string SerialLocalUserInfo(const LocalUserInfo& info) {
    Json::Value object = base::JsonObject({{"AutoLogin", int{info.AutoLogin}},
                                           {"SavePassword", int{info.SavePassword}},
                                           {"Index", info.Index},
                                           {"nLoginType", base::ToJson(info.nLoginType)},
                                           {"MobilePhone", info.MobilePhone}});
    const auto addText = [&object](const char* name, const std::string& value) {
        if (!value.empty())
            object[name] = value;
    };
    if (info.SavePassword)
        object["Password"] = info.Password;
    if (info.nLoginType != LoginKind::Own)
        addText("accessToken", info.accessToken);
    if (info.nLoginType == LoginKind::QQ)
        addText("unionId", info.unionId);
    if (info.nLoginType == LoginKind::Baidu) {
        addText("openId", info.openId);
        addText("sessionId", info.sessionId);
        addText("refreshToken", info.refreshToken);
        addText("userId", info.Account);
    }
    return CommonUtil::Base64Encode(base::ProtectData(base::WriteJson(object)).value_or(""));
}

std::optional<LocalUserInfo> ReadUserInfo(const std::string& account) {
    if (account.empty())
        return std::nullopt;
    const auto stored = FileOf(LoginTab::Account).Find(SectionOf(LoginTab::Account), account);
    return stored ? ReadStoredUserInfo(account, *stored) : std::nullopt;
}

void RestoreLoginType(UserInfo& user) {
    std::optional<LocalUserInfo> saved = ReadUserInfo(user.account);
    if (!saved)
        saved = ReadUserInfo(std::to_string(user.userId));
    if (saved)
        user.loginKind = saved->nLoginType;
}

LoginTab GetLoginType() {
    if (prefs::HasFile(prefs::Store::GlobalSystem))
        return prefs::Get(prefs::kLoginType) == 0 ? LoginTab::Account : LoginTab::Phone;
    // Older versions kept it in the registry.
    const auto key = base::RegistryKey::Open(HKEY_CURRENT_USER, "SOFTWARE\\TessarunePlayer");
    return key && key.ReadDword("login_type").value_or(0) == 0 ? LoginTab::Account : LoginTab::Phone;
}

void SetLoginType(LoginTab tab) {
    prefs::Set(prefs::kLoginType, tab == LoginTab::Account ? 0 : 1);
}

std::optional<std::vector<AccountSession>> ReadSwitchAccounts() {
    const auto sealed = base::ReadFileBytes(GetSwitchAccountFilePath());
    if (!sealed)
        return std::nullopt;
    auto list = ParseSwitchAccounts(base::UnprotectData(*sealed).value_or(""));
    if (!list)
        TS_LOG_ERROR("the switch-account file is unreadable");
    return list;
}

bool SaveSwitchAccounts(const std::vector<AccountSession>& list) {
    const std::string path = GetSwitchAccountFilePath();
    const auto sealed = base::ProtectData(base::WriteJson(base::ToJson(list)));
    const bool saved = !path.empty() && sealed && base::WriteFileSafe(path, *sealed);
    if (!saved)
        TS_LOG_ERROR("cannot save the switch-account file");
    return saved;
}

} // namespace LoginUtil

#include "service/SavedAccounts.h"
#include "base/BinaryText.h"
#include "base/DataProtection.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "base/Registry.h"
#include "service/LoginUtil.h"
#include "support/EmptyRegistry.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

SavedAccounts Loaded() {
    SavedAccounts accounts;
    accounts.Load();
    return accounts;
}

std::vector<std::string> Names(LoginTab tab) {
    std::vector<std::string> names;
    SavedAccounts accounts = Loaded();
    std::ranges::transform(accounts.GetSwitchAccountList(tab), std::back_inserter(names), &LocalUserInfo::Account);
    return names;
}

} // namespace

TEST(SavedAccounts, TenAccountsKeepTheirOrderAndTheLastDeletionLasts) {
    SavedAccounts accounts;
    accounts.ChangeSavedAccounts(LoginTab::Account, [](std::vector<LocalUserInfo>& list) {
        for (char name = 'l'; name >= 'a'; --name)
            list.push_back({.Account = {name}});
        return true;
    });
    accounts.ChangeSavedAccounts(LoginTab::Phone, [](std::vector<LocalUserInfo>& list) {
        list.push_back({.Account = "13800000000"});
        return true;
    });
    EXPECT_THAT(Names(LoginTab::Account), ElementsAre("l", "k", "j", "i", "h", "g", "f", "e", "d", "c"));
    EXPECT_THAT(Names(LoginTab::Phone), ElementsAre("13800000000"));

    accounts.RemoveSavedAccount(LoginTab::Phone, 0);
    EXPECT_THAT(Names(LoginTab::Phone), ElementsAre());
}

TEST(SavedAccounts, EachKindStoresOnlyWhatItNeeds) {
    const auto stored = [](LoginKind kind, bool savePassword) {
        const LocalUserInfo info{"7", "digest", kind, 1, savePassword, true, "at", "un", "rt", "se", "op", "138"};
        return base::UnprotectData(CommonUtil::Base64Decode(LoginUtil::SerialLocalUserInfo(info)).value()).value();
    };
    EXPECT_EQ(stored(LoginKind::Own, false),
              R"({"AutoLogin":1,"Index":1,"MobilePhone":"138","SavePassword":0,"nLoginType":0})");
    EXPECT_EQ(stored(LoginKind::QQ, true), R"({"AutoLogin":1,"Index":1,"MobilePhone":"138","Password":"digest",)"
                                           R"("SavePassword":1,"accessToken":"at","nLoginType":2,"unionId":"un"})");
    const LocalUserInfo baidu{"", "digest", LoginKind::Baidu, 1, true, true, "at", "", "rt", "se", "op", "138"};
    EXPECT_EQ(LoginUtil::ParseUserInfoFromData(stored(LoginKind::Baidu, true)), baidu);
}

TEST(SavedAccounts, TheAutomaticLoginNeedsAPlainYesAndACredential) {
    const std::pair<const char*, bool> cases[] = {{R"({"AutoLogin": 1})", true},
                                                  {R"({"AutoLogin": true})", false},
                                                  {R"({"AutoLogin": 1, "nLoginType": 1})", false},
                                                  {R"({"AutoLogin": 1, "nLoginType": 4, "Password": "x"})", false},
                                                  {R"({"AutoLogin": 1, "nLoginType": 4, "openId": "x"})", true}};
    for (const auto& [json, automatic] : cases)
        EXPECT_EQ(LoginUtil::ParseUserInfoFromData(json).value().AutoLogin, automatic) << json;
}

TEST(SavedAccounts, APlainRecordIsReadAndRewrittenProtectedAndDamagedOnesGo) {
    const base::IniFile file(LoginUtil::GetAccountFilePath());
    const std::string plain = CommonUtil::Base64Encode(R"({"SavePassword":1,"Password":"digest","nLoginType":2})");
    file.SetText("UserInfo", "用户", plain);
    file.SetText("UserInfo", "noBase64", "!!");
    file.SetText("UserInfo", "notOurs", CommonUtil::Base64Encode("sealed elsewhere"));
    file.SetText("UserInfo", "noJson", CommonUtil::Base64Encode("{oops"));

    Loaded().ChangeSavedAccounts(LoginTab::Account, [](std::vector<LocalUserInfo>&) { return true; });
    EXPECT_THAT(file.GetSection("UserInfo"), ElementsAre(testing::Pair("用户", testing::Ne(plain))));
    EXPECT_EQ(LoginUtil::ReadUserInfo("用户").value().Password, "digest");
    UserInfo user{.account = "用户"};
    LoginUtil::RestoreLoginType(user);
    EXPECT_EQ(user.loginKind, LoginKind::QQ);
}

TEST(SavedAccounts, TheSwitchListIsProtectedAndForgetsAUserEverywhere) {
    constexpr int64_t kLargeId = 0x1'0000'0007;
    SavedAccounts accounts;
    accounts.ChangeSavedAccounts(LoginTab::Phone, [](std::vector<LocalUserInfo>& list) {
        list = {{.Account = "13800000000"}, {.Account = "13800000001"}};
        return true;
    });
    accounts.AddLogin({.userId = kLargeId, .pwd = "secret-opid", .loginType = LoginWay::Phone});
    accounts.AddLogin({.userId = 7, .pwd = "digest"});
    accounts.AddLoginAccount({.userId = kLargeId, .userMobilePhone = "13800000000", .sessionId = "session"});
    EXPECT_THAT(base::ReadFileBytes(LoginUtil::GetSwitchAccountFilePath()).value(), Not(HasSubstr("secret-opid")));

    const AccountSession last = Loaded().GetLoginAccounts().at(1);
    EXPECT_EQ(last.userId, kLargeId);
    EXPECT_EQ(last.pwd, "secret-opid");
    EXPECT_EQ(last.sessionId, "");

    accounts.RemoveSwitchAccount(kLargeId);
    EXPECT_THAT(Loaded().GetLoginAccounts(), ElementsAre(testing::Field(&AccountSession::userId, 7)));
    EXPECT_THAT(Names(LoginTab::Phone), ElementsAre("13800000001"));

    ASSERT_TRUE(base::WriteFileSafe(LoginUtil::GetSwitchAccountFilePath(), "damaged"));
    EXPECT_THAT(Loaded().GetLoginAccounts(), ElementsAre());
}

TEST(SavedAccounts, ANewPasswordLeavesTheOldOneNowhere) {
    SavedAccounts accounts;
    accounts.ChangeSavedAccounts(LoginTab::Account, [](std::vector<LocalUserInfo>& list) {
        list = {{.Account = "demo", .Password = "old-digest", .SavePassword = true, .AutoLogin = true},
                {.Account = "other", .Password = "other-digest", .SavePassword = true}};
        return true;
    });
    accounts.AddLogin({.userId = 10001, .pwd = "old-digest", .strUserAccount = "demo"});
    accounts.ForgetPassword({.userId = 10001, .account = "demo"});

    SavedAccounts reread = Loaded();
    const std::vector<LocalUserInfo>& saved = reread.GetSwitchAccountList(LoginTab::Account);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Account, "demo");
    EXPECT_EQ(saved[0].Password, "");
    EXPECT_FALSE(saved[0].SavePassword || saved[0].AutoLogin);
    EXPECT_EQ(saved[1].Password, "other-digest");
    EXPECT_EQ(reread.GetLoginAccounts().at(0).pwd, "");
}

// A second client is allowed, and each read the files when it started: neither's save may drop what the other saved.
TEST(SavedAccounts, TwoClientsKeepEachOthersAccounts) {
    SavedAccounts first = Loaded();
    SavedAccounts second = Loaded();
    const auto saveFront = [](SavedAccounts& accounts, const std::string& name, const std::string& digest) {
        accounts.ChangeSavedAccounts(LoginTab::Account, [&](std::vector<LocalUserInfo>& list) {
            list.insert(list.begin(), {.Account = name, .Password = digest, .SavePassword = true, .AutoLogin = true});
            return true;
        });
    };
    saveFront(first, "alice", "alice-digest");
    first.AddLogin({.userId = 1, .pwd = "alice-digest", .strUserAccount = "alice"});
    saveFront(second, "bob", "bob-digest");
    second.AddLogin({.userId = 2, .pwd = "bob-digest", .strUserAccount = "bob"});
    EXPECT_THAT(Names(LoginTab::Account), ElementsAre("bob", "alice"));
    EXPECT_THAT(Loaded().GetLoginAccounts(),
                ElementsAre(testing::Field(&AccountSession::userId, 1), testing::Field(&AccountSession::userId, 2)));
    EXPECT_THAT(
        second.GetSwitchAccountList(LoginTab::Account),
        ElementsAre(testing::Field(&LocalUserInfo::Account, "bob"), testing::Field(&LocalUserInfo::Account, "alice")));

    // A new password in one client is not undone by the other's next change, which knew the old one.
    first.ForgetPassword({.userId = 2, .account = "bob"});
    second.UpdateLoginAccount({.userId = 2, .nickName = "Bob", .account = "bob"});
    second.UpdateCredential(LoginTab::Account, {.userId = 1, .account = "alice"}, "alice-new");
    const SavedAccounts reread = Loaded();
    const std::vector<LocalUserInfo>& saved = reread.GetSwitchAccountList(LoginTab::Account);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Password, "");
    EXPECT_FALSE(saved[0].AutoLogin);
    EXPECT_EQ(saved[1].Password, "alice-new");
    EXPECT_EQ(reread.GetLoginAccounts().at(1).pwd, "");
}

TEST(SavedAccounts, TheLastTabComesFromTheRegistryOnlyWithoutASettingsFile) {
    const test::EmptyRegistry registry;
    EXPECT_EQ(LoginUtil::GetLoginType(), LoginTab::Phone);
    base::RegistryKey::Create(HKEY_CURRENT_USER, "SOFTWARE\\TessarunePlayer").WriteDword("login_type", 0);
    EXPECT_EQ(LoginUtil::GetLoginType(), LoginTab::Account);
    base::IniFile(util::Path::GetGlobalSystemIniPath()).SetText("Other", "key", "1");
    EXPECT_EQ(LoginUtil::GetLoginType(), LoginTab::Phone);
    LoginUtil::SetLoginType(LoginTab::Account);
    EXPECT_EQ(LoginUtil::GetLoginType(), LoginTab::Account);
}

#include "AccountTest.h"
#include "service/LoginUtil.h"

namespace {

using enum LoginOutcome;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;

using LoginFlowTest = AccountTest;

auto Named(const char* account) {
    return Field(&LocalUserInfo::Account, account);
}

TEST_F(LoginFlowTest, SignsThePasswordsDigestAndLaterTheSavedOne) {
    m_sim.ChangeAccount("demo", R"({"password": "abc12345"})");
    m_sim.SetKnobs(R"({"signKey": "K1"})");
    ASSERT_EQ(LogIn("demo", "abc12345"), LoggedIn);
    EXPECT_EQ(m_sim.WaitForRequest("checkLogin")["signPwd"], "6ade28c80157d7d1d15d5dab8e128832");
    EXPECT_EQ(User().userId, 10001);
    EXPECT_EQ(LoginUtil::GetLoginType(), LoginTab::Account);

    m_sim.SetKnobs(R"({"signKey": "K2"})");
    const std::string saved = LoginUtil::ReadUserInfo("demo").value().Password;
    EXPECT_EQ(LogIn({"demo", PasswordProof{"********", saved}}), LoggedIn);
}

TEST_F(LoginFlowTest, OnlyASuccessChangesTheUserOrSavesAnAccount) {
    ASSERT_EQ(LogIn("demo", "demo1234"), LoggedIn);
    const UserInfo before = User();
    EXPECT_EQ(LogIn("other", "wrong"), Refused);
    EXPECT_EQ(LogIn("nobody", "wrong"), KeyRefused);
    m_sim.SetKnobs(R"({"signKey": ""})");
    EXPECT_EQ(LogIn("other", "other1234"), KeyMissing);
    EXPECT_EQ(std::tuple(User().userId, User().sessionId, User().account),
              std::tuple(before.userId, before.sessionId, "demo"));
    EXPECT_THAT(Accounts().GetSwitchAccountList(LoginTab::Account), ElementsAre(Named("demo")));

    m_sim.SetKnobs(R"({"signKey": null})");
    ASSERT_EQ(LogIn("other", "other1234"), LoggedIn);
    ASSERT_EQ(LogIn("demo", "demo1234"), LoggedIn);
    Accounts().Load();
    EXPECT_THAT(Accounts().GetSwitchAccountList(LoginTab::Account), ElementsAre(Named("demo"), Named("other")));
}

// The next start fills in the account that last logged in, with its choices, whatever a later change saves.
TEST_F(LoginFlowTest, ARefusedLoginLeavesTheSavedAccountsAsTheyWere) {
    for (const char* account : {"promo", "other", "demo"})
        ASSERT_EQ(LogIn({account, PasswordProof{account + std::string("1234")}, SaveChoices{true, true}}), LoggedIn);
    EXPECT_EQ(LogIn({"other", PasswordProof{"wrong"}, SaveChoices{}}), Refused);
    Accounts().RemoveSavedAccount(LoginTab::Account, 2);
    Accounts().Load();
    const auto ticked = [](const char* account) {
        return AllOf(Named(account), Field(&LocalUserInfo::SavePassword, true), Field(&LocalUserInfo::AutoLogin, true),
                     Field(&LocalUserInfo::Password, testing::Not(testing::IsEmpty())));
    };
    EXPECT_THAT(Accounts().GetSwitchAccountList(LoginTab::Account), ElementsAre(ticked("demo"), ticked("other")));
}

TEST_F(LoginFlowTest, ThePhoneTabKeepsTheTenLatestNumbersWithTheirTokens) {
    for (int number = 10; number <= 20; ++number)
        ASSERT_EQ(LogIn({"139000000" + std::to_string(number), SmsProof{"123456"}, SaveChoices{true, true}}), LoggedIn);
    Accounts().Load();
    const std::vector<LocalUserInfo> saved = Accounts().GetSwitchAccountList(LoginTab::Phone);
    ASSERT_EQ(saved.size(), 10u);
    EXPECT_THAT(saved.front(), Named("13900000020"));
    EXPECT_THAT(saved.back(), Named("13900000011"));
    EXPECT_EQ(LogIn({saved[3].Account, TokenProof{saved[3].Account, saved[3].Password}}), LoggedIn);
    EXPECT_EQ(User().account, "13900000017");
}

// A saved outside account keeps its token unless the service refuses it to a login that the user chose to keep.
TEST_F(LoginFlowTest, OnlyTheRefusalOfAKeptTokenForgetsIt) {
    const CheckLoginInfo granted{.userId = 10001, .sessionId = "s", .opid = "stale"};
    ASSERT_EQ(LogIn({"demo", OutsideGrant{LoginKind::WeChat, granted}, SaveChoices{true, true}}), LoggedIn);
    const auto token = [] {
        Accounts().Load();
        return Accounts().GetSwitchAccountList(LoginTab::Account).at(0).Password;
    };
    // Outside accounts are kept under their user id.
    const LoginParams again{"10001", TokenProof{"10001", "stale", LoginKind::WeChat}};
    ASSERT_EQ(token(), "stale");
    // With its token it may log in alone, as it was asked to.
    EXPECT_TRUE(Accounts().GetSwitchAccountList(LoginTab::Account).at(0).AutoLogin);

    m_sim.Override("/tsr/oauth/post/checkLogin", R"({"drop": true, "times": 2})");
    LoginParams kept = again;
    kept.choices = SaveChoices{true, true};
    EXPECT_NE(LogIn(kept), LoggedIn);
    EXPECT_EQ(token(), "stale");
    EXPECT_NE(LogIn(again), LoggedIn);
    EXPECT_EQ(token(), "stale");

    EXPECT_NE(LogIn(kept), LoggedIn);
    EXPECT_EQ(token(), "");
}

} // namespace

#include "service/api/Grants.h"
#include "ServiceTest.h"
#include "service/ObjectStore.h"
#include "service/api/Support.h"

namespace {

// That of the simulator's first device, less one.
constexpr int kFirstUserPadId = 700000;

class Grants : public ServiceTest {};

} // namespace

TEST(GrantRecords, MissingMembersLeaveDefaults) {
    GrantList list;
    ASSERT_TRUE(base::ReadJson(base::ParseJson(R"({"grantList": [
        {"padCode": "P1", "userPadId": 7, "grant": {"grantMode": 2, "grantCode": {"code": "ABCDEFGHIJ", "usingState": 1}}},
        {"padCode": "P2", "grant": {"grantMode": 1, "grantInfo": {"account": "138", "expireTime": 5}}},
        {"padCode": "P3"}]})")
                                   .value(),
                               list));
    ASSERT_EQ(list.grantList.size(), 3u);
    EXPECT_EQ(list.grantList[0].grant.Mode(), GrantMode::ByCode);
    EXPECT_EQ(list.grantList[0].grant.grantCode.code, "ABCDEFGHIJ");
    EXPECT_EQ(list.grantList[1].grant.grantCode.code, "");
    EXPECT_EQ(list.grantList[1].grant.ExpireTime(), 5);
    EXPECT_EQ(list.grantList[2].grant.Mode(), GrantMode::None);

    GrantList none;
    ASSERT_TRUE(base::ReadJson(base::ParseJson(R"({"hasNext": false})").value(), none));
    EXPECT_TRUE(none.grantList.empty());
}

TEST_F(Grants, ACodeIsRedeemedOnceByAnotherAccount) {
    LogIn();
    const api::GrantTerms terms{.userPadId = kFirstUserPadId + 1, .controllable = false, .days = 3};
    ASSERT_TRUE(api::RequestGrantCode(terms).Run().Ok());
    const Reply<GrantDetail> detail = api::RequestGrantInfo(terms.userPadId).Run();
    ASSERT_TRUE(detail.Ok()) << detail.message;
    EXPECT_EQ(detail->Mode(), GrantMode::ByCode);
    const std::string code = detail->grantCode.code;
    EXPECT_GE(code.size(), 10u);
    EXPECT_EQ(api::RequestRedeemGrantCode(code, "").Run().code, 1106172);
    EXPECT_EQ(api::RequestGrantList(api::GrantListKind::Given).Run()->grantList.size(), 1u);

    LogIn("other");
    m_sim.ChangeAccount("other", R"({"needPictureCode": true})");
    EXPECT_EQ(api::RequestRedeemGrantCode(code, "").Run().code, api::kGrantNeedsPictureCode);
    ASSERT_TRUE(api::RequestPictureCode(picture_type::kRedeemGrant).Run().Ok());
    ASSERT_TRUE(api::RequestRedeemGrantCode(code, m_sim.PictureCode()).Run().Ok());
    EXPECT_FALSE(api::RequestRedeemGrantCode(code, "").Run().Ok());
    const Reply<GrantList> received = api::RequestGrantList(api::GrantListKind::Received).Run();
    ASSERT_EQ(received->grantList.size(), 1u);
    EXPECT_EQ(received->grantList[0].grant.grantCode.usingState, 1);
}

TEST_F(Grants, AGrantToAnAccountIsCancelled) {
    LogIn();
    const api::GrantTerms terms{.userPadId = kFirstUserPadId + 2, .days = 2};
    EXPECT_FALSE(api::RequestGrantToAccount(terms, "13899999999").Run().Ok());
    ASSERT_TRUE(api::RequestGrantToAccount(terms, "13800000001").Run().Ok());
    const Reply<GrantDetail> detail = api::RequestGrantInfo(terms.userPadId).Run();
    ASSERT_EQ(detail->Mode(), GrantMode::ToAccount);
    EXPECT_EQ(detail->grantInfo.account, "13800000001");
    EXPECT_EQ(detail->grantOperate, 1);
    ASSERT_TRUE(api::RequestCancelGrant(terms.userPadId, detail.value).Run().Ok());
    EXPECT_EQ(api::RequestGrantInfo(terms.userPadId).Run().code, api::kNotGranted);
}

TEST_F(Grants, TheObjectStoreTakesOnlySignedPuts) {
    LogIn();
    const Reply<StoreCredentials> credentials = api::RequestStsToken().Run();
    ASSERT_TRUE(credentials.Ok() && credentials->IsComplete());
    const std::string base = base::AppSettings::instance().Server().storage;
    ObjectStore store(base, credentials.value);
    ASSERT_TRUE(store.Put("/qx-files/a/b_c.log", "log lines")) << store.LastError();

    StoreCredentials forged = credentials.value;
    forged.secretAccessKey = "guessed";
    EXPECT_FALSE(ObjectStore(base, forged).Put("/qx-files/a/forged.log", "x"));
    m_sim.SetKnobs(R"({"refusePuts": true})");
    EXPECT_FALSE(store.Put("/qx-files/a/refused.log", "x"));

    const Json::Value objects = m_sim.Get("/sim/objects");
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["key"].asString(), "/qx-files/a/b_c.log");
    EXPECT_EQ(objects[0]["size"].asInt(), 9);
}

#include "ServiceTest.h"
#include "service/DataManager.h"
#include "service/api/Location.h"

using testing::ElementsAre;

namespace {

class Favourites : public ServiceTest {
protected:
    Favourites() { LogIn(); }

    static std::vector<std::string> Stored() {
        std::vector<std::string> places;
        for (const LbsCollect& place : CDataManager::instance().Data()->favourites)
            places.push_back(
                base::Format("%d %s %.6f,%.6f", place.collectId, place.alias.c_str(), place.longitude, place.latitude));
        return places;
    }
};

} // namespace

TEST_F(Favourites, AreSavedRenamedAndDeletedOnTheServiceAndListedInItsOrder) {
    const Reply<SavedLbsCollect> home = api::RequestSaveLbsCollect("116.397430", "39.909229", "家").Run();
    ASSERT_TRUE(home.Ok()) << home.message;
    EXPECT_EQ(home->collectId, "1");
    ASSERT_TRUE(api::RequestSaveLbsCollect("121.473701", "31.230415", "公司").Run().Ok());

    // The older form goes unsigned, and names the client in full.
    const Json::Value form = m_sim.WaitForRequest("/saveLbsCollect");
    for (const char* name : {"sessionId", "accessToken", "userId", "v", "sysVersion", "platform", "clientId"})
        EXPECT_FALSE(form[name].asString().empty()) << name;
    EXPECT_FALSE(form.isMember("cliSign"));

    ASSERT_TRUE(api::RequestLbsCollects().Run().Ok());
    EXPECT_THAT(Stored(), ElementsAre("1 家 116.397430,39.909229", "2 公司 121.473701,31.230415"));

    const Reply<LbsCollectChange> renamed = api::RequestRenameLbsCollect("2", "新公司").Run();
    EXPECT_TRUE(renamed.Ok() && renamed->done);
    EXPECT_TRUE(api::RequestDeleteLbsCollect("1").Run()->done);
    ASSERT_TRUE(api::RequestLbsCollects().Run().Ok());
    EXPECT_THAT(Stored(), ElementsAre("2 新公司 121.473701,31.230415"));

    // What the service refuses fails with its message, and a list that fails keeps the stored one.
    const Reply<LbsCollectChange> gone = api::RequestDeleteLbsCollect("1").Run();
    EXPECT_FALSE(gone.Ok());
    EXPECT_EQ(gone.message, "收藏地址不存在");
    m_sim.Override(endpoint::kFindLbsCollect.path,
                   R"({"body": {"code": 0, "msg": "成功", "response": {"list": null}}})");
    EXPECT_FALSE(api::RequestLbsCollects().Run().Ok());
    EXPECT_THAT(Stored(), ElementsAre("2 新公司 121.473701,31.230415"));
}

TEST(FavouriteReplies, SayWhatTheServiceDidWhicheverWayItWritesIt) {
    const struct {
        const char* response;
        bool done;
    } changes[] = {{"null", true},
                   {R"({})", true},
                   {R"({"result": "1"})", true},
                   {R"({"result": 1})", true},
                   {R"({"result": true})", true},
                   {R"({"result": "0"})", false},
                   {R"({"result": false})", false}};
    for (const auto& change : changes)
        EXPECT_EQ(LbsCollectChange::Parse(*base::ParseJson(change.response))->done, change.done) << change.response;

    const struct {
        const char* response;
        const char* id;
    } saves[] = {{R"({"Id": "7", "id": 8})", "7"}, {R"({"Id": "", "id": 42})", "42"}, {"null", ""}};
    for (const auto& save : saves)
        EXPECT_EQ(SavedLbsCollect::Parse(*base::ParseJson(save.response))->collectId, save.id) << save.response;
}

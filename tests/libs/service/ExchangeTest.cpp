#include "service/api/Exchange.h"
#include "ServiceTest.h"

namespace {

class Exchanges : public ServiceTest {};

} // namespace

TEST_F(Exchanges, OptionsExchangesAndTheLosslessCheckArriveAsTheirRecords) {
    m_sim.ChangeDevice("PAD0001", R"({"losslessAvailable": true, "renewalRoms": [
        {"renewalSysRomConfigId": 4, "romVersion": "A12", "padTypeName": "安卓", "supportAreaIdcIdList": [7, 9]}]})");
    m_sim.ChangeDevice("PAD0002", R"({"exchangeRefusal": "剩余时间不足1小时"})");
    LogIn();

    const Reply<RenewalCdlOptInfo> options = api::RequestRenewalOptions("PAD0001,PAD0002").Run();
    ASSERT_TRUE(options.Ok()) << options.message;
    ASSERT_EQ(options->romList.size(), 1U);
    EXPECT_EQ(options->romList[0].supportAreaIdcIdList, (std::vector<int>{7, 9}));
    EXPECT_TRUE(options->losslessAvailable);

    const Reply<RenewalResults> check = api::RequestLosslessExchange("PAD0001,PAD0002", false).Run();
    ASSERT_TRUE(check.Ok()) << check.message;
    ASSERT_EQ(check->resultPadInfos.size(), 2U);
    EXPECT_TRUE(check->resultPadInfos[0].result);
    EXPECT_FALSE(check->resultPadInfos[1].result);

    const Reply<RenewalResults> exchanged =
        api::RequestExchange(
            {{"renewalType", "2"}, {"padCodes", "PAD0001,PAD0002"}, {"packageNames", ""}, {"replacedIdc", "3"}})
            .Run();
    ASSERT_TRUE(exchanged.Ok()) << exchanged.message;
    ASSERT_EQ(exchanged->resultPadInfos.size(), 2U);
    EXPECT_TRUE(exchanged->resultPadInfos[0].result);
    EXPECT_GT(exchanged->resultPadInfos[0].newPadId, 0);
    EXPECT_EQ(exchanged->resultPadInfos[1].reason, "剩余时间不足1小时");
    EXPECT_EQ(m_sim.Requests("/pad/post/renewal").back()["replacedIdc"], "3");

    m_sim.SetKnobs(R"({"losslessCheck": 1106220})");
    EXPECT_EQ(api::RequestLosslessExchange("PAD0002", false).Run().code, api::kLosslessNeedsWait);
}

TEST_F(Exchanges, TheMarketIsPagedByKindAndName) {
    LogIn();
    const Reply<std::vector<GameInfo>> second = api::RequestMarketApps(2, "热门", api::MarketKind::Software).Run();
    ASSERT_TRUE(second.Ok()) << second.message;
    EXPECT_EQ(second->size(), 28U) << "130 apps, two named otherwise";
    EXPECT_TRUE(api::RequestMarketApps(1, "没有这个", api::MarketKind::Game).Run()->empty());
    EXPECT_EQ(api::RequestHotSearches().Run()->size(), 6U);
}

#include "ServiceTest.h"
#include "base/Crypto.h"
#include "base/Path.h"
#include "base/Text.h"
#include "listener/HttpListener.h"
#include "service/DataManager.h"
#include "service/Interface.h"
#include "service/ServiceWire.h"
#include "service/api/PadCommands.h"
#include "service/api/Pads.h"
#include "service/api/Play.h"
#include "service/api/Startup.h"
#include "service/api/User.h"
#include "telemetry/MainReport.h"

#include <future>

using namespace std::chrono_literals;
using namespace result_code;
using testing::HasSubstr;

using Pipeline = ServiceTest;

TEST_F(Pipeline, StartUpFetchesTheRuleAndTheKeyAndEncryptsFromThenOn) {
    CServiceDataManage::instance().Init();
    CServiceDataManage::instance().FetchDomainRule();
    m_sim.SetKnobs(R"({"versionCode": "5.0.0", "updateMust": 1})");
    const Reply<VersionInfo> version = api::RequestCheckNewVersion().Run();

    EXPECT_EQ(version->versionCode, "5.0.0");
    EXPECT_TRUE(version->updateMust);
    std::vector<std::string> seen;
    for (const Json::Value& request : m_sim.Get("/sim/requests"))
        seen.push_back(request["path"].asString() + (request["encrypted"].asBool() ? " encrypted" : ""));
    EXPECT_THAT(seen, testing::ElementsAre(endpoint::kDomainRule.path, endpoint::kGetKey.path,
                                           "/tsr/market/post/checkNewVersion encrypted"));
}

TEST_F(Pipeline, EveryFormOfRequestArrivesWithItsParameters) {
    LogIn();
    const std::string session = CDataManager::instance().GetUserInfo().sessionId;
    const Json::Value signedGet = m_sim.WaitForRequest(endpoint::kAuthCode.path);
    EXPECT_EQ(signedGet["userName"], "demo");
    EXPECT_EQ(signedGet["clientId"], "100000001");

    const std::string awkward = "甲 a+b&c=d%41";
    auto signedPost = api::RequestUpdatePadName(700001, "PAD0001", awkward);
    for (int i = 0; i < 20; ++i)
        signedPost.Param("extra" + std::to_string(i), std::string(1000, 'x'));
    EXPECT_TRUE(signedPost.Run().Ok());
    EXPECT_EQ(m_sim.Device("PAD0001")["padName"], awkward);

    EXPECT_TRUE(api::RequestLoginAd().Run().Ok());
    EXPECT_EQ(base::WriteJson(m_sim.WaitForRequest("/getAd.html")), R"({"client":"win","moduleCode":"AD"})");

    EXPECT_EQ(api::RequestReplacePad("PAD0002", true).Run().message, "更换成功");
    const Json::Value form = m_sim.WaitForRequest("/renewalPad.html");
    EXPECT_EQ(form["sessionId"], session);
    EXPECT_FALSE(form.isMember("cliSign"));
    EXPECT_EQ(api::RequestReplacePad("NONE", true).Run().code, 1106001);

    const std::string keys = R"([{"key":"攻击","x":0.25}])";
    EXPECT_TRUE(api::RequestSaveKeyMapping({700001, 700002}, keys).Run().Ok());
    EXPECT_EQ(api::RequestKeyMappingList(700002).Run()->text, keys);

    MainReport::instance().PushMetric("Zod_Login", "login", 7, "text");
    EXPECT_THAT(base::WriteJson(m_sim.WaitForRequest("/monitor/MetricPush")), HasSubstr("Zod_Login"));
    MainReport::instance().Stop();
}

TEST_F(Pipeline, AStaleKeyCostsOneKeyRequestAndOneRetryForEachRequestInFlight) {
    LogIn();
    m_sim.Post("/sim/keys/expire");
    // The new key is slow to come, so that all three meet the stale one.
    m_sim.Override(endpoint::kGetKey.path, R"({"delayMs": 1000})");
    std::vector<int> codes;
    for (const ServicePool pool : {ServicePool::General, ServicePool::Second, ServicePool::Background}) {
        api::RequestPadCount().OnPool(pool).Send(base::LifetimeToken::Forever(),
                                                 [&](const auto& reply) { codes.push_back(reply.code); });
    }
    ASSERT_TRUE(test::WaitFor([&] { return codes.size() == 3; }));
    EXPECT_THAT(codes, testing::Each(kOk));
    EXPECT_EQ(Count(endpoint::kGetKey), 2u);
    EXPECT_THAT(Count(endpoint::kPadCount), testing::AllOf(testing::Ge(4u), testing::Le(6u)));

    m_sim.FailNext(endpoint::kFindUser.path, kStaleKey, "stale", 5);
    EXPECT_EQ(api::RequestFindUser().Run().code, kStaleKey);
    EXPECT_EQ(Count(endpoint::kFindUser), 2u);
}

TEST_F(Pipeline, AThreadThatWaitsForASilentKeyRequestIsNotKeptWaitingByOthersThatBeginAnew) {
    m_sim.Override(endpoint::kGetKey.path, R"({"times": -1, "delayMs": 60000})");
    std::atomic<bool> done = false;
    // Each asks again as soon as its request has failed, as the start-up's threads do.
    std::vector<std::jthread> others;
    for (int i = 0; i < 4; ++i) {
        others.emplace_back([&] {
            while (!done)
                (void)ServiceWire::instance().RefreshKey({}, {}, 1s);
        });
    }
    ASSERT_FALSE(m_sim.WaitForRequest(endpoint::kGetKey.path).isNull());
    // A thread that asks takes the failure of the request under way, or of its own: two more at most reach the
    // service meanwhile, its own and one that another thread begins as that one ends.
    for (int i = 0; i < 5; ++i) {
        const size_t before = Count(endpoint::kGetKey);
        EXPECT_EQ(ServiceWire::instance().RefreshKey({}, {}, 1s).code, kTransferFailed);
        EXPECT_LE(Count(endpoint::kGetKey) - before, 2u) << "round " << i;
    }
    done = true;
}

TEST_F(Pipeline, ADeadBaseFailsOverToTheFirstSpareThatAnswers) {
    const std::string live = base::AppSettings::instance().Server().api;
    const std::string spare = util::StringU::ReplaceAll(live, "127.0.0.1", "localhost");
    m_sim.SetKnobs(R"({"failOverThreshold": 1, "spareDomains": ["https://127.0.0.1:1", ")" + spare + R"("]})");
    CServiceDataManage::instance().FetchDomainRule();
    m_sim.Override(endpoint::kAuthCode.path, R"({"status": 503})");

    EXPECT_EQ(api::RequestAuthCode("demo").Run().code, kBadStatus);
    EXPECT_EQ(util::Interface::GetBaseUrl(ServiceBase::Api), "https://127.0.0.1:1");
    // Even a command moves on, since nothing was sent to the dead address.
    EXPECT_TRUE(api::RequestSmsVerifyCode("REGISTER", "13800000000", "").Run().Ok());
    EXPECT_EQ(util::Interface::GetBaseUrl(ServiceBase::Api), spare);
    EXPECT_EQ(util::Interface::GetBaseUrl(ServiceBase::Screen), live);
}

TEST_F(Pipeline, WrongSettingsAreRefusedWithAReason) {
    const base::ServerEnvironment good = base::AppSettings::instance().Server();
    const auto attempt = [&](std::string base::ServerEnvironment::*member, const std::string& value) {
        ChangeServer([&](base::ServerEnvironment& server) { (server = good).*member = value; });
        const auto reply = api::RequestAuthCode("demo").Run();
        return std::to_string(reply.code) + ' ' + reply.message;
    };
    using testing::StartsWith;
    EXPECT_THAT(attempt(&base::ServerEnvironment::caFile, ""), StartsWith("-6 服务器的安全证书不可信"));
    EXPECT_THAT(attempt(&base::ServerEnvironment::api, ""), StartsWith("-1 未配置服务器地址（api）"));
    EXPECT_THAT(attempt(&base::ServerEnvironment::signingKey, ""), StartsWith("-1 未配置有效的签名密钥"));
    EXPECT_EQ(m_sim.Get("/sim/requests").size(), 0u);
    EXPECT_EQ(attempt(&base::ServerEnvironment::signingKey, base::RsaKey::Generate()->PrivatePem()),
              "1100003 签名校验失败");
}

TEST_F(Pipeline, ABadReplyGivesACodeAndATextAndLeavesTheStoreAlone) {
    LogIn();
    ASSERT_TRUE(api::RequestPadListWithPage(1).Run().Ok());
    const std::vector<PadInfo> before = PadDataManager::instance().GetPads();
    m_sim.ChangeDevice("PAD0001", R"({"padName": "changed"})");

    const std::pair<const char*, int> cases[] = {
        {R"({"cut": true, "times": 3})", kTransferFailed},
        {R"({"body": "{\"code\": 0, \"response\": {\"padList\": ["})", kBadReply},
        {R"({"body": "<html>gateway</html>"})", kBadReply},
        {R"({"body": ""})", kBadReply},
        {R"({"garble": true})", kBadReply},
        {R"({"body": [0]})", kBadReply},
        {R"({"body": {"code": {}, "response": {"padList": []}}})", kBadReply},
        {R"({"body": {"code": 0, "response": "fine"}})", kBadReply},
        {R"({"body": {"code": 0, "response": {"padList": 7, "groupList": []}}})", kBadReply},
        {R"({"body": {"code": 12, "msg": "no", "response": {"padList": [{"padCode": "X", "userPadId": 1}]}}})", 12},
        {R"({"status": 500})", kBadStatus},
        {R"({"delayMs": 60000})", kTransferFailed},
    };
    for (const auto& [how, code] : cases) {
        SCOPED_TRACE(how);
        m_sim.Override(endpoint::kAllPadList.path, how);
        const bool isSlow = std::string_view(how).find("delayMs") != std::string_view::npos;
        const Reply<PadPage> reply = api::RequestPadListWithPage(1).Timeout(isSlow ? 300ms : 60s).Run();
        EXPECT_EQ(reply.code, code);
        EXPECT_NE(reply.message, "");
        EXPECT_TRUE(reply->padList.empty());
        EXPECT_TRUE(PadDataManager::instance().GetPads() == before);
        EXPECT_EQ(PadDataManager::instance().GetGroupList().size(), 3u);
    }
}

TEST_F(Pipeline, OnlyARequestThatReadsIsRepeatedOnceItMayHaveArrived) {
    LogIn();
    m_sim.Override(endpoint::kPadCount.path, R"({"drop": true, "times": 2})");
    EXPECT_EQ(api::RequestPadCount().Run()->padCount, 12);

    m_sim.Override(endpoint::kPadReset.path, R"({"drop": true})");
    EXPECT_EQ(api::RequestPadReset({500001}).Run().code, kTransferFailed);
    EXPECT_EQ(Count(endpoint::kPadReset), 1u);

    EXPECT_EQ(api::RequestPadReboot({}).Run().code, kNotSendable);
    EXPECT_EQ(Count(endpoint::kPadReboot), 0u);
}

// Unlike a command whose answer never came, one that never left this machine is known not to have been carried out.
TEST_F(Pipeline, ACommandThatNeverLeftFailsAsNotSent) {
    LogIn();
    // Its key could not be had, though the key's own request went out.
    ServiceWire::instance().ForgetServerKey();
    m_sim.Override(endpoint::kGetKey.path, R"({"cut": true, "times": 3})");
    const auto keyless = api::RequestPadReset({500001}).Run();
    EXPECT_EQ(keyless.code, kNotSent);
    EXPECT_EQ(keyless.message, "抱歉，网络连接失败，请重试");

    ChangeServer([](base::ServerEnvironment& server) { server.api = "https://127.0.0.1:1"; });
    EXPECT_EQ(api::RequestPadReset({500001}).Run().code, kNotSent);
    EXPECT_EQ(Count(endpoint::kPadReset), 0u);
}

// The clients that a busy moment needed go once it has passed, and their connections with them.
TEST_F(Pipeline, AFewIdleClientsAreKeptAfterManyRequestsAtOnce) {
    LogIn();
    constexpr int kAtOnce = 8;
    constexpr int kMostIdle = 4;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // Its idle connections stay open until the client closes them.
    const test::HttpListener server([released](const httplib::Request&, httplib::Response&) { released.wait(); },
                                    std::make_unique<httplib::Server>(), 10s);
    ChangeServer([&](base::ServerEnvironment& environment) { environment.api = server.Url(); });
    {
        std::vector<std::jthread> senders;
        for (int i = 0; i < kAtOnce; ++i)
            senders.emplace_back([] { std::ignore = api::RequestPadCount().Run(); });
        EXPECT_TRUE(test::WaitFor([&] { return server.OpenConnections() >= kAtOnce; }));
        release.set_value();
    }
    EXPECT_TRUE(test::WaitFor([&] { return server.OpenConnections() <= kMostIdle; }, 5s))
        << server.OpenConnections() << " open";
}

TEST_F(Pipeline, APictureRequestKeepsItsOwnPictureAndFailsOnAnythingElse) {
    const Reply<Picture> first = api::RequestAccountPictureCode().Run();
    EXPECT_THAT(first->bytes, testing::StartsWith("\x89PNG"));

    const std::pair<const char*, int> cases[] = {{R"({"body": {"code": 1102008, "msg": "太频繁"}})", 1102008},
                                                 {R"({"body": {"code": 0}})", kBadReply},
                                                 {R"({"body": ""})", kBadReply},
                                                 {R"({"body": "not found", "status": 404})", kBadStatus}};
    for (const auto& [how, code] : cases) {
        m_sim.Override(endpoint::kImageCode.path, how);
        const Reply<Picture> reply = api::RequestPhonePictureCode().Run();
        EXPECT_EQ(reply.code, code) << how;
        EXPECT_EQ(reply->bytes, "") << how;
    }

    // A full address gets no session, and its file goes to the user's folder.
    LogIn();
    m_sim.ChangeAccount("demo", R"({"imageUrl": ")" + util::Interface::GetBaseUrl(ServiceBase::Api) + R"(/head.jpg"})");
    m_sim.Override("/head.jpg", R"({"body": "picture"})");
    ASSERT_TRUE(api::RequestFindUser().Run().Ok());
    EXPECT_TRUE(api::RequestUserHeadImage().Run().Ok());
    EXPECT_EQ(base::ReadFileBytes(util::Path::GetUserHeadPath()), "picture");
    EXPECT_EQ(m_sim.WaitForRequest("/head.jpg").size(), 0u);
}

TEST_F(Pipeline, TheSimulatorChecksPasswordsCodesAndSessions) {
    EXPECT_EQ(TryPassword("demo", "demo12345").code, 1102002);
    m_sim.ChangeAccount("demo", R"({"needPictureCode": true})");
    EXPECT_EQ(TryPassword("demo", "demo1234").code, 1102005);
    ASSERT_TRUE(api::RequestAccountPictureCode().Run().Ok());
    const auto login = TryPassword("demo", "demo1234", {.pictureCode = m_sim.PictureCode()});
    EXPECT_EQ(login->userId, 10001);

    EXPECT_TRUE(api::RequestAutoLogin("13800000000", login->opid).Run().Ok());
    EXPECT_EQ(api::RequestAutoLogin("13800000001", login->opid).Run().code, 1102020);
    EXPECT_FALSE(api::RequestSmsLogin("13912345678", "000000").Run().Ok());
    EXPECT_EQ(api::RequestSmsLogin("13912345678", "123456").Run()->mobilePhone, "13912345678");

    EXPECT_EQ(api::RequestFindUser().Run().code, kSessionExpired);
    LogIn("other");
    EXPECT_EQ(api::RequestFindUser().Run()->userMobilePhone, "13800000001");
    EXPECT_FALSE(api::RequestPadReboot({500001}).Run().Ok());
}

TEST_F(Pipeline, ARestartedSimulatorIsReachedAsBeforeAndHasForgottenTheSessions) {
    LogIn();
    ASSERT_TRUE(api::RequestFindUser().Run().Ok());
    const auto file = [](const char* name) { return base::ReadFileBytes(base::ProgramFolder() + name).value_or(""); };
    const std::string settings = file(base::kSettingsFileName), ca = file("SimulatorCa.pem");

    m_sim.Kill();
    EXPECT_NE(api::RequestFindUser().Run().code, kOk);
    m_sim.Restart();
    EXPECT_EQ(file(base::kSettingsFileName), settings);
    EXPECT_EQ(file("SimulatorCa.pem"), ca);
    // The key that the client swapped is gone too; the retry after a new one still signs as before.
    EXPECT_EQ(api::RequestFindUser().Run().code, kSessionExpired);
    LogIn();
    EXPECT_EQ(api::RequestFindUser().Run()->userMobilePhone, "13800000000");
}

TEST_F(Pipeline, AHeldReplyComesOnlyOnceItsPathIsReleasedWhileOtherPathsAnswer) {
    LogIn();
    m_sim.Override(endpoint::kAllPadList.path, R"({"times": -1, "hold": true, "delayMs": 60000})");
    auto held = std::async(std::launch::async, [] { return api::RequestPadListWithPage(1).Run(); });
    ASSERT_FALSE(m_sim.WaitForRequest(endpoint::kAllPadList.path).isNull());
    EXPECT_TRUE(api::RequestPadCount().Run().Ok());
    EXPECT_EQ(held.wait_for(1s), std::future_status::timeout);

    const auto released = std::chrono::steady_clock::now();
    m_sim.Override(endpoint::kAllPadList.path, R"({"times": 0})");
    ASSERT_EQ(held.wait_for(10s), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - released, 10s);
    EXPECT_TRUE(held.get().Ok());
}

/*
 * Checks how device data moves between the service and the local stores. Lists of devices merge
 * into PadDataManager, commands change the service and the store together, counters and play data
 * land in CDataManager, and background work watches blocked devices and fetches pad grades. The
 * fixture starts with 130 simulated devices and a logged-in user, enough to need two pages. Tests
 * set up the simulator first, run requests to their end and then read the stores; where background
 * work is involved they wait for its request or its effect.
 */
#include "ServiceTest.h"
#include "base/BinaryText.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "service/CfgDtMgr.h"
#include "service/DataManager.h"
#include "service/ServiceHost.h"
#include "service/api/Config.h"
#include "service/api/PadCommands.h"
#include "service/api/Pads.h"
#include "service/api/Play.h"
#include "service/api/Screenshots.h"

namespace {

class Devices : public ServiceTest {
protected:
    Devices() : ServiceTest(130) { LogIn(); }

    // A failed assertion leaves just this function; the test that called it goes on.
    static void LoadPage(int page = 1) { ASSERT_TRUE(api::RequestPadListWithPage(page).Run().Ok()); }
    // Throws when the device is not in the store, which ends the test as a failure.
    PadInfo Stored(const std::string& padCode) const { return m_store.FindByPadCode(padCode).value(); }

    PadDataManager& m_store = PadDataManager::instance();
};

} // namespace

TEST_F(Devices, PagesMergeIntoTheStoreWithTheirEndpoints) {
    m_sim.ChangeDevice("PAD0002", R"({"maintStatus": 1, "isSupportP2p": 0})");
    m_sim.ChangeDevice("PAD0003", R"({"userPadId": "nonsense"})");
    const Reply<PadPage> first = api::RequestPadListWithPage(1).Run();
    // The first page covers 100 devices, and the one with the unreadable id is dropped without
    // harm to the rest.
    EXPECT_EQ(first->padList.size(), 99u);
    EXPECT_EQ(first->totalPage, 2);
    // The play state is set locally. It has to survive when page 1 is loaded once more.
    m_store.SetPlayState(Stored("PAD0001").padId, PadPlayState::Playing);
    LoadPage(2);
    LoadPage(1);

    // 99 devices of page 1 and 30 of page 2: loading page 1 again adds no duplicates. PAD0130 also
    // stays last, although page 1 was the last to arrive.
    EXPECT_EQ(m_store.GetPadCount(), 129u);
    EXPECT_EQ(m_store.GetPads().back().padCode, "PAD0130");
    const PadInfo healthy = Stored("PAD0001");
    EXPECT_EQ(healthy.playState, PadPlayState::Playing);
    EXPECT_EQ(m_store.GetEndpoints(healthy).controlList.size(), 1u);
    EXPECT_EQ(m_store.GetEndpoints(healthy).p2pControlList.size(), 1u);
    EXPECT_TRUE(m_store.HasControlInfo(healthy.userCaptureControlCode));
    // A device under maintenance has no control code, and without support for P2P it has no remote
    // addresses.
    EXPECT_EQ(Stored("PAD0002").userCaptureControlCode, "");
    EXPECT_TRUE(m_store.GetRemoteList(Stored("PAD0002").padId).empty());
    // The page that came again had all its endpoints.
    EXPECT_EQ(Count(endpoint::kFindP2pInfo), 2u);

    m_sim.Override(endpoint::kAllPadList.path, R"({"mistype": "scalars"})");
    EXPECT_FALSE(api::RequestPadListWithPage(1).Run().Ok()) << "a page with not one readable device";
    // An unreadable page fails as a whole and leaves the stored devices as they were.
    EXPECT_EQ(m_store.GetPadCount(), 129u);
}

TEST_F(Devices, CommandsChangeTheStoreAndTheNextList) {
    LoadPage();
    const PadInfo pad = Stored("PAD0005");
    EXPECT_EQ(api::RequestUpdatePadName(pad.userPadId, pad.padCode, std::string(40, 'x')).Run().code, 1106019);
    // The service refused the name of 40 characters, so the store must keep the old one.
    EXPECT_EQ(Stored(pad.padCode).padName, pad.padName);
    api::RequestUpdatePadName(pad.userPadId, pad.padCode, "主号").Run();
    api::RequestAddPadToGroup(2, {pad.userPadId}).Run();
    // The first round sees what the commands wrote into the store. The store is then cleared and
    // loaded again, so the second round sees what the service kept.
    for (const bool reloaded : {false, true}) {
        EXPECT_EQ(Stored(pad.padCode).padName, "主号") << reloaded;
        EXPECT_EQ(Stored(pad.padCode).groupId, 2) << reloaded;
        m_store.ClearPads();
        LoadPage();
    }

    // Ten minutes, so that the devices are still restarting whenever the test looks.
    m_sim.SetKnobs(R"({"restartMs": 600000})");
    api::RequestPadReboot({pad.padId}).Run();
    // A depth reboot takes the value that the check for the same device returned, so the check has
    // to run first.
    api::RequestDepthReboot({pad.padId + 1}, api::RequestCheckDepthRestart(pad.padId + 1).Run().value).Run();
    LoadPage();
    EXPECT_EQ(Stored("PAD0005").rebootStatus, 1);
    EXPECT_EQ(Stored("PAD0006").depthRestartStatus, 1);

    CDataManager& session = CDataManager::instance();
    session.AddRebootingPad("PAD0005");
    session.AddRebootingPad("PAD0007");
    api::RequestRebootStatus(session.GetRebootingPads()).Run();
    // PAD0007 was never restarted, so the status reply takes it off the list, while PAD0005 is
    // still busy.
    EXPECT_THAT(session.GetRebootingPads(), testing::ElementsAre("PAD0005"));
    // An end time of 1 is long past, so the next query for this device finds its restart finished.
    m_sim.ChangeDevice("PAD0005", R"({"restartEndTime": 1})");
    api::RequestFindPadInfo(pad.userPadId).Run();
    EXPECT_EQ(Stored("PAD0005").rebootStatus, 0);
}

TEST_F(Devices, CountersAndPlayDataReachTheSessionStoreAndLeaveWithTheUser) {
    m_sim.ChangeDevice("PAD0001", R"({"padStatus": 0})");
    m_sim.ChangeDevice("PAD0002", R"({"expireTime": 1000})");
    LoadPage();
    const PadInfo pad = Stored("PAD0003");
    api::RequestPadStatistic().Run();
    api::RequestExpirePadList().Run();
    api::RequestPadGradeCount().Run();
    api::RequestQualityStrategy(pad.padCode).Run();
    api::RequestRefreshPaasSessionId({{pad.padId, pad.sessionId}}).Run();
    api::RequestPaasScreenshotTokens({pad.padId}, false).Run();

    CDataManager& session = CDataManager::instance();
    // The one fault is PAD0001, whose padStatus was set to 0 above.
    EXPECT_EQ(session.GetPadStatistics().faultCount, 1);
    EXPECT_TRUE(session.IsPadInExpireList("PAD0002"));
    EXPECT_TRUE(session.Data()->hasGradePads);
    EXPECT_THAT(session.GetQualityStrategy(pad.padCode), testing::HasSubstr("pictureQualityCode"));
    EXPECT_NE(Stored(pad.padCode).sessionId, pad.sessionId);
    EXPECT_TRUE(session.Data()->screenshotTokens.contains(pad.padId));
    // Screenshots come in the order in which the codes were asked for.
    EXPECT_EQ(api::RequestScreenshots({"PAD0003", "PAD0004"}).Run()->at(1).padCode, "PAD0004");

    LogIn("other");
    // The change of user alone empties the devices, the counters and the strategies; nothing is
    // cleared by hand.
    EXPECT_EQ(m_store.GetPadCount(), 0u);
    EXPECT_EQ(session.GetPadStatistics().faultCount, 0);
    EXPECT_EQ(session.GetQualityStrategy(pad.padCode), "");
}

TEST_F(Devices, AfterALoginTheConfigurationComesAndBlockedDevicesAreWatched) {
    m_sim.SetConfig(R"({"pad_info_refresh_time_interval": "1", "config_player_window_version": "2"})");
    m_sim.ChangeDevice("PAD0001", R"({"maintStatus": 1})");
    m_sim.ChangeDevice("PAD0002", R"({"enableStatus": "0"})");
    LoadPage();
    // Static, because the host keeps the lambda after the test has returned, and guarded, because
    // the list may be written while the test polls it.
    static base::Guarded<std::vector<int>> refreshed;
    SetServiceHost({.onPadRefreshed = [](int userPadId) { refreshed.Lock()->push_back(userPadId); }});

    CDataManager::instance().UpdateSwitchUser("digest", LoginWay::Account, LoginKind::Own);
    // Only the two blocked devices are asked about, one under maintenance and one disabled, out of
    // the 100 that were loaded.
    EXPECT_EQ(m_sim.WaitForRequest(endpoint::kPadStatusList.path)["userPadIds"], "700001,700002");
    // Changed after the first query was seen, so it takes a later one to notice it.
    m_sim.ChangeDevice("PAD0001", R"({"maintStatus": 0, "bindStatus": 1})");
    ASSERT_TRUE(test::WaitFor([] { return !refreshed.Lock()->empty(); }));

    EXPECT_THAT(refreshed.Snapshot(), testing::ElementsAre(700001));
    EXPECT_EQ(Stored("PAD0001").showStatus, PadState::Normal);
    EXPECT_EQ(Stored("PAD0001").bindStatus, 1);
    EXPECT_EQ(Stored("PAD0002").showStatus, PadState::Disabled);
    // The configuration arrives on its own schedule, so it is waited for too.
    EXPECT_TRUE(test::WaitFor([] { return CfgDtMgr::instance().GetPlayerWindowVersion() == 2; }));
}

TEST_F(Devices, GradesComeFromTheServiceAndUntilThenFromTheLastRun) {
    PadPrepareThread grades;
    EXPECT_EQ(grades.GetAndroidRemotePadGrades(), "1,2,3,4,5,6,7");
    // Before the service has answered, even a grade outside the default list counts as known.
    EXPECT_TRUE(grades.IsGradeKnown("9", "ANDROID"));

    // A stop in the middle of the first fetch must not end the fetching for good.
    m_sim.Override(endpoint::kPadGrades.path, R"({"delayMs": 600000})");
    grades.Start();
    // Without this wait, Stop could come before the fetch had begun, and the interrupted case
    // would not be tested.
    ASSERT_FALSE(m_sim.WaitForRequest(endpoint::kPadGrades.path).isNull());
    grades.Stop();
    // The delayed reply goes to the stopped fetch, this failure to the next and the grades to the
    // one after. The failure still delivers the server's time, which is checked below.
    m_sim.Override(endpoint::kPadGrades.path, R"({"body": {"code": 1100014, "times": 4000000000000}})");
    m_sim.Override(endpoint::kPadGrades.path, R"({"body": {"code": 0, "response": [{"padType": "ANDROID",
        "padGradeResponseVos": [{"padGrade": "4", "pcPadIconJson": ""}, {"padGrade": "1"}, {"padGrade": "8",
        "pcPadIconJson": "[{\"url\": \"old\", \"scale\": 2}, {\"url\": \"new\", \"scale\": 2}]"}]}]}})");
    grades.Start();
    ASSERT_TRUE(test::WaitFor([&] { return !grades.IsRunning(); }));

    // The reply changes the former list 1 to 7: grade 4, whose icon text is empty, goes, 8 is
    // added, and 1 stays although it has no icon field.
    EXPECT_EQ(grades.GetAndroidRemotePadGrades(), "1,2,3,5,6,7,8");
    // Two icons have the scale 2, and the later one wins.
    EXPECT_EQ(grades.GetPadGradeIcon("8", "ANDROID", 2), "new");
    EXPECT_EQ(grades.GetPadGradeIcon("8", "IOS", 2), "");
    EXPECT_FALSE(grades.IsGradeKnown("4", "ANDROID"));
    EXPECT_GE(CDataManager::instance().GetServerTimeMs(), 4000000000000);
    // What is saved for the next run is the usable grades of the reply, 1 and 8, not the merged
    // list.
    EXPECT_EQ(base::IniFile(util::Path::GetGlobalSystemIniPath()).GetText("QWXPADGRADES", "Andorid"),
              CommonUtil::Base64Encode("1,8"));
    EXPECT_EQ(PadPrepareThread().GetAndroidRemotePadGrades(), "1,8");

    grades.Start();
    grades.Join();
    // Three requests in all: the stopped one, the failed one and the good one. A start after a
    // success fetches nothing more.
    EXPECT_EQ(Count(endpoint::kPadGrades), 3u);
}

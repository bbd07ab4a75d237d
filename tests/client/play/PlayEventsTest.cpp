// The client's answers to a play window, with the test itself in the place where windows live.

#include "../../libs/service/ServiceTest.h"
#include "base/Handles.h"
#include "channel/StoredPlaces.h"
#include "play/PlayPeers.h"
#include "play/PlayWndMgr.h"
#include "service/DataManager.h"
#include "service/api/Pads.h"
#include "telemetry/Report.h"

namespace to_client = channel::to_client;
namespace to_viewer = channel::to_viewer;
using testing::HasSubstr;

namespace {

struct RecordingTarget : PlayTarget, GroupControl {
    PlayTarget* SyncTarget() override { return this; }
    bool Open(const channel::PlayParams&) override { return opens; }
    bool IsReachable(const std::string&) const override { return true; }
    void Send(const std::string&, const to_viewer::Any& message) override { sent.push_back(message); }
    void Close(const std::string&) override {}

    int GetMainPlayPadId() const override { return leader; }
    std::vector<int> GetGroupUserPadIds() const override { return group; }

    bool opens = true;
    std::vector<to_viewer::Any> sent;
    int leader = -1;
    std::vector<int> group;
};

struct StandInList : PlayDeviceList {
    std::vector<PadInfo> GetSelectedPads() const override { return PadDataManager::instance().GetPads(); }
    void RequestRebootOptions(const PadInfo& pad, const std::function<void(const std::string&)>& answer) override {
        if (holdsAnswers)
            held.push_back([answer, padCode = pad.padCode] { answer(padCode); });
        else
            answer(pad.padCode);
    }

    bool holdsAnswers = false;
    std::vector<std::function<void()>> held;
};

class PlayEventsTest : public ServiceTest {
protected:
    PlayEventsTest() : ServiceTest(3) {
        CMessageWindow::instance();
        m_sim.ChangeDevice("PAD0001", R"({"controlSource":"paas","sessionId":"first"})");
        LogIn();
        EXPECT_TRUE(api::RequestPadListWithPage(1).Run().Ok());

        auto target = std::make_unique<RecordingTarget>();
        m_target = target.get();
        PlayPeers::instance().group = std::move(target);
        EXPECT_TRUE(m_manager.PlayPad(Pad("PAD0001"), {}));
    }
    ~PlayEventsTest() override { util::Report::instance().Stop(); }

    static PadInfo Pad(const std::string& padCode) { return PadDataManager::instance().FindByPadCode(padCode).value(); }

    // A window of its own for each of a device's windows that the manager is told of.
    static base::UniqueWindow AWindow() {
        return base::UniqueWindow(
            CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
    }

    template <class Answer>
    auto Ask(const to_client::Any& question) {
        m_target->sent.clear();
        m_manager.OnRecvWndData("PAD0001", question);
        EXPECT_TRUE(test::WaitFor([&] { return !m_target->sent.empty(); }));
        return std::get<Answer>(m_target->sent.at(0)).body;
    }

    // The bodies of the messages of one kind sent so far.
    template <class Answer>
    std::vector<std::string> Sent() const {
        std::vector<std::string> bodies;
        for (const to_viewer::Any& sent : m_target->sent) {
            if (const auto* answer = std::get_if<Answer>(&sent))
                bodies.push_back(answer->body);
        }
        return bodies;
    }

    template <class Answer>
    size_t Count() const {
        return static_cast<size_t>(std::ranges::count_if(
            m_target->sent, [](const to_viewer::Any& sent) { return std::holds_alternative<Answer>(sent); }));
    }

    PlayWndMgr& m_manager = PlayWndMgr::instance();
    RecordingTarget* m_target;
};

} // namespace

TEST_F(PlayEventsTest, KeyMappingsAreSavedAndListed) {
    EXPECT_EQ(Ask<to_viewer::SaveKeyMapping>(to_client::ReqSaveKeyMapping{R"([{"key":"W"}])"}), 0);
    EXPECT_EQ(Ask<to_viewer::ListKeyMapping>(to_client::ReqListKeyMapping{}), R"([{"key":"W"}])");

    m_sim.FailNext(endpoint::kSaveKeyMapping.path, 42, "不行");
    EXPECT_EQ(Ask<to_viewer::SaveKeyMapping>(to_client::ReqSaveKeyMapping{"[]"}), 42);

    // The main window of a group saves them for every device that follows it.
    m_target->leader = Pad("PAD0001").padId;
    m_target->group = {Pad("PAD0001").userPadId, Pad("PAD0003").userPadId};
    EXPECT_EQ(Ask<to_viewer::SaveKeyMapping>(to_client::ReqSaveKeyMapping{"[]"}), 0);
    const std::string saved = base::WriteJson(m_sim.Requests(endpoint::kSaveKeyMapping.path).back());
    EXPECT_THAT(saved, HasSubstr(base::Format("[%d,%d]", m_target->group[0], m_target->group[1])));
}

// A window takes the list for the device's whole mapping, so one that could not be had must not look like an empty one.
TEST_F(PlayEventsTest, AKeyListThatCouldNotBeHadComesWithoutText) {
    EXPECT_EQ(Ask<to_viewer::ListKeyMapping>(to_client::ReqListKeyMapping{}), "[]");
    m_sim.FailNext(endpoint::kListKeyMapping.path, 42, "不行");
    EXPECT_EQ(Ask<to_viewer::ListKeyMapping>(to_client::ReqListKeyMapping{}), "");
    // Each for every try of the request.
    for (const char* how :
         {R"({"status": 503, "times": -1})", R"({"drop": true, "times": -1})", R"({"garble": true, "times": -1})"}) {
        m_sim.Override(endpoint::kListKeyMapping.path, how);
        EXPECT_EQ(Ask<to_viewer::ListKeyMapping>(to_client::ReqListKeyMapping{}), "") << how;
        m_sim.Override(endpoint::kListKeyMapping.path, R"({"times": 0})");
    }
}

// The window waits behind its cover for each answer, also once its device has left the list.
TEST_F(PlayEventsTest, KeyQuestionsOfADeviceNoLongerListedAreAnsweredAsFailed) {
    PadDataManager::instance().ClearPads();
    EXPECT_EQ(Ask<to_viewer::SaveKeyMapping>(to_client::ReqSaveKeyMapping{R"([{"key":"W"}])"}),
              result_code::kNotSendable);
    EXPECT_EQ(Ask<to_viewer::ListKeyMapping>(to_client::ReqListKeyMapping{}), "");
    EXPECT_TRUE(m_sim.Requests(endpoint::kSaveKeyMapping.path).empty());
    EXPECT_TRUE(m_sim.Requests(endpoint::kListKeyMapping.path).empty());
}

TEST_F(PlayEventsTest, NewEndpointsAndSessionsReachTheWindow) {
    const Json::Value direct = base::ParseJson(Ask<to_viewer::PadInfo>(to_client::ReqPadInfo{0})).value();
    EXPECT_EQ(direct["code"], 0);
    EXPECT_THAT(direct["result"].asString(), HasSubstr("remoteTcpPort"));

    m_sim.FailNext(endpoint::kFindPadInfo.path, 7, "没有");
    EXPECT_EQ(Ask<to_viewer::PadInfo>(to_client::ReqPadInfo{1}), R"({"code":7,"result":"没有"})");

    const std::string info = Ask<to_viewer::ApassSessionIdInfo>(to_client::RefreshApassSessionId{});
    const Json::Value session = m_sim.Device("PAD0001")["sessionId"];
    EXPECT_NE(session, "first");
    EXPECT_EQ(base::ParseJson(info).value()["sessionId"], session);
}

TEST_F(PlayEventsTest, AMessageCannotNameAnotherDevice) {
    PlayPeers::instance().devices = std::make_unique<StandInList>();
    EXPECT_EQ(Ask<to_viewer::DeepReboot>(to_client::Reboot{Pad("PAD0002").padId}), "PAD0001");
}

TEST_F(PlayEventsTest, AFailureIsReportedWithItsCodeAndWithoutTheSession) {
    m_manager.OnRecvWndData("PAD0001", to_client::PlayError{65539});
    std::string reports;
    ASSERT_TRUE(test::WaitFor([&] {
        reports = base::WriteJson(base::ToJson(m_sim.Requests("/report/events")));
        return reports.find("padPlay") != std::string::npos;
    }));
    EXPECT_THAT(reports, HasSubstr("CTL_NETWORK"));
    EXPECT_THAT(reports, HasSubstr(R"("errorCode":"65539")"));
    EXPECT_THAT(reports, Not(HasSubstr(CDataManager::instance().GetUserInfo().sessionId)));
}

TEST_F(PlayEventsTest, RefusedAndFailedStartsLeaveNothingBehind) {
    EXPECT_FALSE(m_manager.PlayPad(Pad("PAD0001"), {}));
    EXPECT_TRUE(m_manager.PlayPad(Pad("PAD0002"), {.recording = true}));
    EXPECT_FALSE(m_manager.PlayPad(Pad("PAD0003"), {.recording = true}));
    m_target->opens = false;
    EXPECT_FALSE(m_manager.PlayPad(Pad("PAD0003"), {}));
    EXPECT_EQ(m_manager.GetPlayWndCount(), 2);
}

TEST_F(PlayEventsTest, OneWindowsSizeGoesToTheOthersAroundTheirOwnCentres) {
    using channel::StoredPlace;
    PlayPeers::instance().devices = std::make_unique<StandInList>();
    const base::UniqueWindow window(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 30, 40, 600, 400, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(channel::SavePlayerSize({true, 400, 700}));
    ASSERT_TRUE(channel::SaveWndPlace("PAD0002", {500, 300, 100, 200}));

    m_manager.OnWndCreated("PAD0001", window.get());
    m_manager.OnRecvWndData("PAD0001", to_client::ScreenDirectState{1});
    m_manager.OnRecvWndData("PAD0001", to_client::SyncWndSize{1});

    constexpr auto kLandscape = channel::StoredScreen::Landscape;
    EXPECT_EQ(channel::GetPlayerSize(), (channel::PlayerSize{false, 400, 700}));
    EXPECT_EQ(channel::ReadWndPlace("PAD0001"), (StoredPlace{30, 40, 600, 400, kLandscape}));
    EXPECT_EQ(channel::ReadWndPlace("PAD0002"), (StoredPlace{250, 200, 600, 400, kLandscape}));
    EXPECT_EQ(channel::ReadWndPlace("PAD0003").x, GetSystemMetrics(SM_CXSCREEN) / 2 - 300);
}

TEST_F(PlayEventsTest, AnAnswerReachesOnlyTheWindowThatAsked) {
    const base::UniqueWindow former = AWindow();
    const base::UniqueWindow next = AWindow();
    m_manager.OnWndCreated("PAD0001", former.get());
    m_manager.OnRecvWndData("PAD0001", to_client::RefreshApassSessionId{});
    m_manager.OnRecvWndData("PAD0001", to_client::ReqPadInfo{1});
    // The device's next window, opened before the service has answered the former's questions, which go first.
    m_manager.OnWndCreated("PAD0001", next.get());
    m_manager.OnRecvWndData("PAD0001", to_client::RefreshApassSessionId{});

    ASSERT_TRUE(test::WaitFor([&] { return m_sim.Requests(endpoint::kRefreshPaasSession.path).size() == 2; }));
    const Json::Value latest = m_sim.Device("PAD0001")["sessionId"];
    ASSERT_TRUE(test::WaitFor([&] {
        const auto sessions = Sent<to_viewer::ApassSessionIdInfo>();
        return !sessions.empty() && base::ParseJson(sessions.back()).value()["sessionId"] == latest;
    }));
    EXPECT_EQ(Sent<to_viewer::ApassSessionIdInfo>().size(), 1u);
    EXPECT_TRUE(Sent<to_viewer::PadInfo>().empty());
}

TEST_F(PlayEventsTest, AClosedWindowsKeyAndRestartAnswersMissTheDevicesNextWindow) {
    auto devices = std::make_unique<StandInList>();
    devices->holdsAnswers = true;
    StandInList& list = *devices;
    PlayPeers::instance().devices = std::move(devices);
    const base::UniqueWindow former = AWindow();
    const base::UniqueWindow next = AWindow();
    m_manager.OnWndCreated("PAD0001", former.get());
    m_manager.OnRecvWndData("PAD0001", to_client::ReqSaveKeyMapping{R"([{"key":"W"}])"});
    m_manager.OnRecvWndData("PAD0001", to_client::ReqListKeyMapping{});
    m_manager.OnRecvWndData("PAD0001", to_client::Reboot{});
    // The window is closed and the device opened again before the service has answered.
    m_manager.RemoveWnd("PAD0001");
    ASSERT_TRUE(m_manager.PlayPad(Pad("PAD0001"), {}));
    m_manager.OnWndCreated("PAD0001", next.get());
    for (const auto& answer : list.held)
        answer();

    // The next window's own question goes after the former's, and so does its answer.
    m_manager.OnRecvWndData("PAD0001", to_client::ReqListKeyMapping{});
    ASSERT_TRUE(test::WaitFor([&] { return Count<to_viewer::ListKeyMapping>() > 0; }));
    EXPECT_EQ(m_sim.Requests(endpoint::kListKeyMapping.path).size(), 2u);
    EXPECT_EQ(Count<to_viewer::ListKeyMapping>(), 1u);
    EXPECT_EQ(Count<to_viewer::SaveKeyMapping>(), 0u);
    EXPECT_EQ(Count<to_viewer::DeepReboot>(), 0u);
}

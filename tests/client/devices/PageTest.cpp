// The device centre in a plain window, with stand-ins for the features that it is connected to.
#include "../../libs/service/ServiceTest.h"
#include "../shell/TestWindows.h"
#include "base/MessagePayload.h"
#include "controls/RegisterControls.h"
#include "devices/DeviceFeatures.h"
#include "devices/PadCenterUI.h"
#include "driver/Sighting.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kPad1 = 500001;
constexpr int kPad2 = 500002;

struct Wishes {
    std::vector<PadThumbItem> screenshots;
    std::vector<int> previews;
    // The id of each device's preview player.
    std::map<int, unsigned> players;
};

class RecordingSource : public PadPictureSource {
public:
    explicit RecordingSource(Wishes& wishes) : m_wishes(wishes) {}

    void SetPadList(std::vector<PadThumbItem> pads) override { m_wishes.screenshots = std::move(pads); }
    void SetVisiblePads(std::vector<int> padIds) override { m_wishes.previews = std::move(padIds); }
    void StartPadPreview(int) override {}
    void RemovePlayer(int) override {}
    bool RemoveEndedPlayer(int padId, unsigned playerId) override {
        const auto found = m_wishes.players.find(padId);
        if (found == m_wishes.players.end() || found->second != playerId)
            return false;
        m_wishes.players.erase(found);
        return true;
    }
    void CloseAllPlayers() override {}

private:
    Wishes& m_wishes;
};

class PadCenter : public ServiceTest {
protected:
    PadCenter() {
        RegisterControls();
        PadCenterUI::RegisterControls();
        features.makePictureSource = [this] { return std::make_unique<RecordingSource>(wishes); };
        LogIn();
    }

    void Open() {
        window.ShowWnd();
        page = window.AddChildControl<PadCenterUI>("root");
        ASSERT_TRUE(test::WaitFor([this] { return !wishes.previews.empty(); }));
    }

    static PadInfo Pad(int padId) { return PadDataManager::instance().FindByPadId(padId).value(); }
    // A row of the first device's move, as the poller hands it over.
    void ReportMove(int state, int64_t total) {
        const LosslessProgressInfo row{77, state, total, total / 4, 0, true, Pad(kPad1).userPadId, 0, kPad1};
        base::PostOwned(window.GetHWND(), WM_PC_RENEWAL_PROGRESS,
                        std::make_unique<std::vector<LosslessProgressInfo>>(1, row));
    }
    bool Shows(std::string_view name) const { return page->Find(name)->IsShown(); }

    DeviceFeatures& features = DeviceFeatures::instance();
    Wishes wishes;
    test::Plain<WindowBaseUI> window{nullptr, "", "Main"};
    PadCenterUI* page = nullptr;
};

TEST_F(PadCenter, AClickPlaysAndADragOnlySelects) {
    std::vector<int> played;
    features.checkAndPlayPad = [&](HWND, const PadInfo& pad) {
        played.push_back(pad.padId);
        page->MarkPlaying(pad.padId, true);
    };
    features.isPadPlaying = [&](int padId) { return std::ranges::count(played, padId) > 0; };
    Open();
    test::ActNow([](const driver::Driver& ui) {
        ui.Drag("pad_Btn#0", driver::Target("pad_Btn#0").At(0.9, 0.7));
        ui.WaitText("opt_sel_all", "已选1台");
        ui.MouseDown("pad_Btn#1");
        ui.MouseMove(driver::Target("pad_Btn#0").At(0.5, 0.7));
        ui.WaitText("opt_sel_all", "已选2台");
        ui.SaveShot("devices-drag");
        ui.MouseUp();
        ui.InWindow("PopCoverUI").WaitNoWindow();
        ui.Click("pad_Btn#1");
        ui.Wait(driver::Target("lab_play_ico").In(driver::Target("tile").Having("text=PAD0002")));
        ui.SaveShot("devices-playing");
    });
    EXPECT_THAT(played, ElementsAre(kPad2));

    std::vector<int> selected;
    int count = 0;
    SendMessageW(window.GetHWND(), WM_PC_GET_SELECTED_PADS, reinterpret_cast<WPARAM>(&selected),
                 reinterpret_cast<LPARAM>(&count));
    EXPECT_THAT(selected, ElementsAre(kPad1, kPad2));
    EXPECT_EQ(count, 2);

    features.playWindowCount = [] { return 1; };
    page->RefreshPadList();
    EXPECT_EQ(page->GetSelectedPads().size(), 2u);
    EXPECT_EQ(Count(endpoint::kAllPadList), 1u);
}

// During group control the ticks are locked, and a click on a row, where the user might try to tick, leaves the group
// as it is. A tile's button still plays.
TEST_F(PadCenter, ARowPlaysOutsideGroupControlOnlyAndATileInItToo) {
    std::vector<int> played;
    features.checkAndPlayPad = [&](HWND, const PadInfo& pad) { played.push_back(pad.padId); };
    bool toggled = false;
    features.toggleGroupControl = [&](HWND) { toggled = true; };
    bool grouped = false;
    features.isGroupMode = [&] { return grouped; };
    Open();
    const auto setGroupMode = [&](bool on) {
        grouped = on;
        page->ScheduleDraw();
    };
    const driver::Target row = driver::Target("dev_menu").Having("text=PAD0001");

    setGroupMode(true);
    test::ActNow([](const driver::Driver& ui) {
        ui.WaitEnabled("opt_view", false);
        ui.Click("pad_Btn#1");
    });
    ASSERT_TRUE(test::WaitFor([&] { return played.size() == 1; }));

    setGroupMode(false);
    test::ActNow([&](const driver::Driver& ui) {
        ui.WaitEnabled("opt_list");
        ui.Click("opt_list");
        ui.Click(driver::Target("lab_code").In(row));
    });
    ASSERT_TRUE(test::WaitFor([&] { return played.size() == 2; }));

    setGroupMode(true);
    test::ActNow([&](const driver::Driver& ui) {
        ui.WaitEnabled(driver::Target("opt_sel").In(row), false);
        ui.Click(driver::Target("lab_code").In(row));
        ui.Click("btn_sync");
    });
    ASSERT_TRUE(test::WaitFor([&] { return toggled; }));
    EXPECT_THAT(played, ElementsAre(kPad2, kPad1));
}

// A notice asks for its device by message, whatever the list shows.
TEST_F(PadCenter, ANoticePlaysADeviceThatTheSearchHides) {
    std::vector<int> played;
    features.checkAndPlayPad = [&](HWND, const PadInfo& pad) { played.push_back(pad.padId); };
    Open();
    test::ActNow([](const driver::Driver& ui) {
        ui.Type("edit_search", "PAD0001");
        ui.Click("btn_search");
        ui.WaitGone(driver::Target("tile").Having("text=PAD0002"));
        ui.Wait(driver::Target("tile").Having("text=PAD0001"));
    });
    ASSERT_TRUE(PadDataManager::instance().FindByPadId(kPad2).has_value());
    SendMessageW(window.GetHWND(), WM_PC_PLAY_PAD, kPad2, 0);
    EXPECT_THAT(played, ElementsAre(kPad2));
}

TEST_F(PadCenter, AnotherAccountSeesNothingOfAListThatIsStillOnItsWay) {
    Open();
    m_sim.Override(endpoint::kAllPadList.path, R"({"delayMs": 500})");
    page->RefreshPadList();
    m_sim.WaitForRequest(endpoint::kAllPadList.path, 2);
    LogIn("other");
    page->ReloadForNewAccount();
    Drain();
    EXPECT_TRUE(test::WaitFor([&] { return Shows("layout_add"); }));
    EXPECT_EQ(page->Find("btn_online_cnt")->GetText(), "0台");
}

TEST_F(PadCenter, PicturesAreWantedForTilesInViewOnly) {
    Open();
    EXPECT_THAT(wishes.previews, ElementsAre(kPad1, kPad2));
    EXPECT_TRUE(wishes.screenshots.empty());

    // The end of a player that no longer previews the device leaves it its capture code and its present preview.
    constexpr unsigned kFormer = 7;
    constexpr unsigned kPresent = 8;
    wishes.players = {{kPad2, kPresent}};
    SendMessageW(window.GetHWND(), WM_PC_PLAYER_DISCONNECTED, kFormer, kPad2);
    EXPECT_FALSE(Pad(kPad2).userCaptureControlCode.empty());
    EXPECT_THAT(wishes.players, ElementsAre(Pair(kPad2, kPresent)));

    SendMessageW(window.GetHWND(), WM_PC_PLAYER_DISCONNECTED, kPresent, kPad2);
    EXPECT_TRUE(Pad(kPad2).userCaptureControlCode.empty());
    EXPECT_THAT(wishes.players, IsEmpty());
    ASSERT_TRUE(test::WaitFor([&] { return wishes.screenshots.size() == 1; }));
    EXPECT_EQ(wishes.screenshots[0].padCode, "PAD0002");
    EXPECT_THAT(wishes.previews, ElementsAre(kPad1));

    const ui::Bitmap green{9, 16, false, ui::Pixels(9 * 16, 0xFF00FF00)};
    base::PostOwned(window.GetHWND(), WM_PC_THUMBNAIL_READY,
                    std::make_unique<PadPicture>(PadPicture{"PAD0002", "", green}));
    base::PostOwned(window.GetHWND(), WM_PC_THUMBNAIL_READY,
                    std::make_unique<PadPicture>(PadPicture{"PAD0002", "no picture"}));
    test::ActNow([](const driver::Driver& ui) {
        ui.Hover("opt_list");
        ui.WaitPixel("pad_img#1", 0x00FF00);
        ui.Click("opt_list");
    });
    EXPECT_TRUE(test::WaitFor([&] { return wishes.previews.empty() && wishes.screenshots.empty(); }));
}

TEST_F(PadCenter, APlayWindowAlwaysHearsHowItMayRestart) {
    m_sim.ChangeDevice("PAD0002", R"({"depthStatus": 0})");
    std::vector<int> closed;
    features.closePlayer = [&](const PadInfo& pad) { closed.push_back(pad.padId); };
    Open();
    std::vector<std::string> answers;
    for (const int padId : {kPad1, kPad2})
        page->Restarts().RequestRebootOptions(Pad(padId), [&](const std::string& text) { answers.push_back(text); });
    Drain();
    ASSERT_THAT(answers, ElementsAre(R"({"depthInfoIds":"D500001"})", ""));

    page->Restarts().RebootWithOptions(Pad(kPad1), answers[0]);
    Drain();
    EXPECT_EQ(m_sim.WaitForRequest("/padReboot")["depthInfoId"], "D500001");
    EXPECT_THAT(closed, ElementsAre(kPad1));
    EXPECT_TRUE(Shows("layout_depth"));
}

TEST_F(PadCenter, ADeviceIsMarkedUntilTheServiceSaysItIsUp) {
    Open();
    const auto ask = [&] {
        std::optional<RestartState> state;
        page->Restarts().RequestRebootStatus({"PAD0001"}, [&](RestartState answer) { state = answer; });
        Drain();
        return state;
    };
    m_sim.FailNext(endpoint::kRebootStatus.path, 1, "busy");
    EXPECT_EQ(ask(), RestartState::Unknown);
    m_sim.ChangeDevice("PAD0001", R"({"rebootStatus": 1})");
    EXPECT_EQ(ask(), RestartState::Restarting);
    EXPECT_TRUE(test::WaitFor([&] { return Shows("reboot_ctrl"); }));

    m_sim.ChangeDevice("PAD0001", R"({"rebootStatus": 0})");
    EXPECT_TRUE(test::WaitFor([&] { return !Shows("reboot_ctrl"); }));
    EXPECT_TRUE(CDataManager::instance().GetRebootingPads().empty());

    // The page tells of an expired login itself.
    m_sim.FailNext(endpoint::kRebootStatus.path, result_code::kSessionExpired, "expired");
    EXPECT_EQ(ask(), std::nullopt);
}

TEST_F(PadCenter, ALosslessRenewalShowsItsProgressAndCanBeRetriedAndCancelled) {
    m_sim.ChangeDevice("PAD0001", R"({"showStatus": 6, "losslessRenewalId": 77})");
    std::vector<int> watched;
    features.watchLosslessRenewal = [&](const PadInfo& pad) { watched.push_back(pad.padId); };
    features.confirmLosslessCancel = [](HWND) { return true; };
    Open();
    test::ActNow([&](const driver::Driver& ui) {
        ReportMove(10, 8LL << 30);
        ui.WaitText("lossless_size_label", "2.00G/8.00G");
        ui.SaveShot("devices-lossless");
        ReportMove(11, 0);
        ui.WaitText("lossless_retry_btn", "重新备份");
        EXPECT_FALSE(ui.Has("lossless_progress"));
        ui.SaveShot("devices-lossless-failed");
        ui.Click("lossless_retry_btn");
        EXPECT_EQ(m_sim.WaitForRequest("/losslessRenewalRetry")["losslessRenewalId"], "77");
        ui.Click("lossless_cancel_btn");
        ui.WaitGone("layout_lossless");
    });
    EXPECT_THAT(watched, ElementsAre(kPad1, kPad1));
}

// The poller ends a finished move also when it found no record of the device: the tile leaves the move all the same,
// and the device is read again.
TEST_F(PadCenter, AFinishedMoveWithoutARecordEndsAndTheDeviceIsReadAgain) {
    m_sim.ChangeDevice("PAD0001", R"({"showStatus": 6, "losslessRenewalId": 77})");
    Open();
    const std::string userPadId = std::to_string(Pad(kPad1).userPadId);
    const test::User user([&](const driver::Driver& ui) {
        ReportMove(10, 8LL << 30);
        ui.Wait("layout_lossless");
        m_sim.ChangeDevice("PAD0001", R"({"showStatus": 0})");
        ReportMove(LosslessProgressInfo::kFinished, 8LL << 30);
        ui.WaitGone("layout_lossless");
        EXPECT_EQ(m_sim.WaitForRequest("/findPadInfo")["userPadId"].asString(), userPadId);
    });
}

// The device read again after its move may have a new pad id, under which its tile goes on.
TEST_F(PadCenter, AFinishedMoveWithoutARecordTakesTheDeviceUnderItsNewId) {
    constexpr int kMovedPad = 900001;
    std::vector<int> played;
    features.checkAndPlayPad = [&](HWND, const PadInfo& pad) { played.push_back(pad.padId); };
    m_sim.ChangeDevice("PAD0001", R"({"showStatus": 6, "losslessRenewalId": 77})");
    Open();
    test::ActNow([&](const driver::Driver& ui) {
        ReportMove(10, 8LL << 30);
        ui.Wait("layout_lossless");
        m_sim.ChangeDevice("PAD0001", R"({"showStatus": 0, "padId": 900001, "padName": "搬好了"})");
        ReportMove(LosslessProgressInfo::kFinished, 8LL << 30);
        ui.WaitText("padName#0", "搬好了");
        ui.Click("pad_Btn#0");
    });
    ASSERT_TRUE(test::WaitFor([&] { return !played.empty(); }));
    EXPECT_THAT(played, ElementsAre(kMovedPad));
}

} // namespace

namespace {

TEST_F(PadCenter, AStartedMoveIsWatchedAndIsNotCancelledBeforeItHasAnId) {
    std::vector<int> watched;
    features.watchLosslessRenewal = [&](const PadInfo& pad) { watched.push_back(pad.padId); };
    bool asked = false;
    features.confirmLosslessCancel = [&](HWND) { return asked = true; };
    Open();
    test::ActNow([&](const driver::Driver& ui) {
        PostMessageW(window.GetHWND(), WM_PC_LOSSLESS_STARTED, Pad(kPad1).userPadId, kPad1);
        PostMessageW(window.GetHWND(), WM_PC_LOSSLESS_STARTED, 0, kPad1);
        ui.Wait("layout_lossless");
        const LosslessProgressInfo row{0, 10, 8LL << 30, 0, 0, true, Pad(kPad1).userPadId, 0, kPad1};
        base::PostOwned(window.GetHWND(), WM_PC_RENEWAL_PROGRESS,
                        std::make_unique<std::vector<LosslessProgressInfo>>(1, row));
        const driver::Sighting tip(ui.InWindow("MsgTip"), "text=当前状态不能取消");
        ui.Click("lossless_cancel_btn");
        tip.Wait();
    });
    EXPECT_FALSE(asked);
    EXPECT_TRUE(m_sim.Requests("/losslessRenewalCancel").empty());
    EXPECT_THAT(watched, ElementsAre(kPad1));
}

} // namespace

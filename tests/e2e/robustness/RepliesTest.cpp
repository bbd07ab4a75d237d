// Each request on the way from the start to a playing device in turn fails, stalls or answers with wrongly typed
// members. The client must say so or carry on with what it has, keep answering, and take the same way again once
// the service behaves.

#include "MainWindowRequests.h"
#include "base/CurrentUser.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

#include <cstdio>

using namespace test;

namespace {

// Where on the way a request is made, which decides when its fault is set and what the user does next.
enum class Stage { Start, Login, Main, Tile, Play };

// What brings a request about that the way from the start to a picture does not make by itself: the first device's
// members changed before the login, or its key mapping switched on.
struct Cause {
    const char* device = "";
    bool keysOn = false;
};

struct Road {
    Stage stage;
    const char* path;
    Cause cause = {};
};

// The rest of what the main window asks for at first. Each costs a login, so these go wrong together.
constexpr char kAllOfTheMainWindow[] = "/allOfTheMainWindow";

constexpr Road kRoad[] = {
    {Stage::Start, "/tsr/config/get/domainRule"},
    {Stage::Start, "/runelogin/user/getKey.html"},
    {Stage::Start, "/tsr/market/post/checkNewVersion"},
    {Stage::Start, "/tsr/config/get/selectByConfigCodes"},
    {Stage::Start, "/runeauth/ad/getAd.html"},
    {Stage::Start, "/tsr/resource/post/listGlobalPadGrades"},
    {Stage::Login, "/tsr/oauth/get/authCode"},
    {Stage::Login, "/tsr/oauth/post/checkLogin"},
    {Stage::Login, "/tsr/user/post/checkBindMobilePhoneRemind"},
    {Stage::Main, "/tsr/pad/post/allPadList"},
    {Stage::Main, kAllOfTheMainWindow},
    {Stage::Tile, "/tsr/pad/post/app/screenshot"},
    {Stage::Tile, "/screen/picture"},
    {Stage::Tile,
     "/tsr/pad/post/paasScreenshotToken",
     {.device = R"({"userCaptureControlCode": "", "screenSource": "paas"})"}},
    {Stage::Play, "/tsr/pad/post/getPictureQualityStrategy"},
    {Stage::Play, "/tsr/pad/post/listKeyMapping", {.keysOn = true}},
    {Stage::Play, "/tsr/pad/post/refreshPaasSessionId", {.device = R"({"controlSource": "paas", "sessionId": ""})"}},
};

struct Fault {
    const char* name;
    const char* how;
};

// The stall outlasts the client's own limit of a minute, but the test never waits that long.
constexpr Fault kFaults[] = {
    {"Status500", R"({"times": -1, "status": 500})"},
    {"Dropped", R"({"times": -1, "drop": true})"},
    {"Stalled", R"({"times": -1, "delayMs": 75000})"},
    {"WrongScalars", R"({"times": -1, "mistype": "scalars"})"},
    {"WrongContainers", R"({"times": -1, "mistype": "containers"})"},
};

// Without a session nothing further can be had, so these must never lead to the main window.
// The key is fetched again by the first request that needs it, so a login can do without the start's.
bool IsNeededForTheSession(const std::string& path) {
    return path.ends_with("/authCode") || path.ends_with("/checkLogin");
}

constexpr char kFirst[] = "PAD0001";

class BadReplies : public ClientTest, public testing::WithParamInterface<std::tuple<Road, Fault>> {
protected:
    const Road road = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());

    bool IsStall() const { return fault.name == std::string_view("Stalled"); }

    std::vector<std::string> Paths() const {
        if (road.path != std::string_view(kAllOfTheMainWindow))
            return {road.path};
        return {std::begin(kMainWindowPaths), std::end(kMainWindowPaths)};
    }
    void Spoil() const {
        for (const std::string& path : Paths())
            simulator.Override(path, fault.how);
    }
    void Heal() const {
        for (const std::string& path : Paths())
            simulator.Override(path, R"({"times": 0})");
    }

    // Every window of the client, and the first device's play window if it has one, takes the driver's questions,
    // and the client still runs.
    void ExpectAnswering() const {
        const auto answered = [](const driver::Scene& scene) {
            return std::ranges::all_of(scene, [](const driver::Window& w) { return w.answered; });
        };
        EXPECT_TRUE(WaitFor([&] {
            const driver::Scene scene = ui.Windows();
            return !scene.empty() && answered(scene);
        })) << road.path
            << " " << fault.name;
        EXPECT_TRUE(WaitFor([&] { return answered(PlayWindowOf(1).Windows()); }))
            << road.path << " " << fault.name << ": the play window";
        ASSERT_FALSE(client->Process().Wait(std::chrono::milliseconds(0))) << "the client ended";
    }

    // Before the login, so that the device list and the play window have it from the start.
    void BringAboutTheRequest() const {
        if (*road.cause.device)
            simulator.ChangeDevice(kFirst, road.cause.device);
        if (road.cause.keysOn) {
            base::SetCurrentUser({simulator.Device(kFirst)["userId"].asInt64(), "demo"});
            ASSERT_TRUE(base::IniFile(util::Path::GetKeySettingIniPath()).SetInt(kFirst, "GameKeySetting", 1));
        }
    }

    // Another account, saved before the first login of the test, which no bad reply may cost.
    void SaveTheOtherAccount() {
        StartClient();
        client->SubmitLogin("other", "other1234");
        client->WaitLoggedIn();
        ASSERT_EQ(client->Close(), 0u);
    }

    // Confirms whatever boxes stand, the client's and its play windows'.
    void DismissBoxes() const {
        for (const char* kind : {"MsgBox", "CMsgBox"}) {
            const driver::Driver boxes = driver::Driver().InWindow(kind);
            while (boxes.Has("yes_button")) {
                const driver::Driver box = driver::Driver().InWindow(boxes.Wait("yes_button").window);
                box.Click("yes_button");
                box.WaitNoWindow();
            }
        }
    }

    static std::string Texts(const driver::Driver& window) {
        std::string all;
        for (const driver::Window& shown : window.Windows()) {
            for (const driver::Control& control : shown.controls)
                all += control.text.empty() ? "" : control.text + " ";
        }
        return all;
    }

    // Asks for a login, and returns what comes of it first: the main window, a box or a tip. Every step of the login
    // has the login's own limit. Its key may take the longest: the login waits for a fetch of the key that is under
    // way, and fetches it itself when that one was called off, each for at most 20 seconds. A tip stands for two
    // seconds only, which a look on a loaded machine may outlast, so it is watched for from the login on.
    std::string LogInForOutcome() const {
        constexpr auto kLongestKeyWait = 2 * std::chrono::seconds(20);
        const driver::Sighting tip(ui.InWindow("MsgTip"), "lab_content");
        client->SubmitLogin("demo", "demo1234");
        std::string seen;
        const bool told = WaitFor(
            [&] {
                if (ui.Has("btn_logout"))
                    seen = "main window";
                else if (ui.InWindow("MsgBox").Has("yes_button"))
                    seen = "box: " + Texts(ui.InWindow("MsgBox"));
                else if (const std::optional<driver::Control> shown = tip.Seen())
                    seen = "tip: " + shown->text + " ";
                return !seen.empty();
            },
            kLongestKeyWait + kPatience);
        EXPECT_TRUE(told) << road.path << " " << fault.name << ": nothing was said; the client's log:\n"
                          << test::Client::Log();
        return seen;
    }

    void ShowsTheDevices() const {
        ui.WaitText("lab_user_name", "演示用户");
        ui.Wait(OnTile(1));
    }

    void LogOutAndIn() const {
        ui.Click("btn_logout");
        ConfirmBox("是否需要退出当前账号？");
        ui.WaitGone("btn_logout");
        client->SubmitLogin("demo", "demo1234");
        client->WaitLoggedIn();
    }

    void Record(const std::string& outcome) const {
        RecordProperty("outcome", outcome);
        std::printf("%s %s: %s\n", road.path, fault.name, outcome.c_str());
    }
};

TEST_P(BadReplies, AreToldOrBorneAndTheWayIsOpenAgainAfterwards) {
    std::string shot = std::string("bad_") + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(shot, '/', '_');
    if (road.stage == Stage::Login)
        SaveTheOtherAccount();
    if (road.stage == Stage::Start)
        Spoil();
    StartClient();
    // A stalled key or version check holds the start for the start's limit of 10 seconds, and no more.
    ui.Within(kPatience).Wait("tab_login_type");
    if (road.stage == Stage::Login)
        Spoil();

    if (road.stage <= Stage::Login) {
        const std::string outcome = LogInForOutcome();
        ui.SaveShot(shot);
        Record(outcome);
        if (IsNeededForTheSession(road.path)) {
            EXPECT_NE(outcome, "main window") << road.path << " " << fault.name;
        }
        ExpectAnswering();
        Heal();
        if (IsStall()) {
            // What stalled is still on its way, and holds the page or fails what waits for it until the client's
            // limit: a new run must get through.
            StartClient();
            client->SubmitLogin("demo", "demo1234");
        } else if (outcome != "main window") {
            DismissBoxes();
            ui.Click(ui.Has("btn_login") ? "btn_login" : "btn_login_by_phone");
        }
        client->WaitLoggedIn();
        ShowsTheDevices();
        if (road.stage == Stage::Login) {
            // The account saved before is still offered beside the one that logged in.
            StartClient();
            EXPECT_EQ(OfferedAccounts(), 2u) << road.path << " " << fault.name;
        }
        return;
    }

    BringAboutTheRequest();
    if (road.stage != Stage::Play)
        Spoil();
    LogInAsDemo();
    if (road.stage == Stage::Play) {
        // Only now, since the main window asks for some of the same.
        const size_t asked = simulator.Requests(road.path).size();
        Spoil();
        ui.Click(OnTile(1));
        EXPECT_TRUE(WaitFor([&] { return simulator.Requests(road.path).size() > asked; }))
            << road.path << " was not asked for";
        EXPECT_TRUE(
            WaitFor([&] { return !PlayWindowOf(1).Windows().empty() || ui.InWindow("MsgBox").Has("yes_button"); }));
    } else {
        // Whatever the main window could not get, it shows itself and its lists.
        ui.Wait("btn_logout");
        EXPECT_TRUE(WaitFor([&] {
            return std::ranges::any_of(Paths(),
                                       [&](const std::string& path) { return !simulator.Requests(path).empty(); });
        })) << road.path
            << " was not asked for";
    }
    ExpectAnswering();
    ui.SaveShot(shot);
    Record(ui.InWindow("MsgBox").Has("yes_button") ? "box" : "went on");
    Heal();
    DismissBoxes();

    if (road.stage == Stage::Play) {
        // A window that still waits for what stalled is given up by its user.
        if (IsStall() && !PlayWindowOf(1).Windows().empty()) {
            PlayWindowOf(1).Click("close_btn");
            PlayWindowOf(1).WaitNoWindow();
        }
        ui.Click(OnTile(1));
        WaitForVideo(1);
        return;
    }
    LogOutAndIn();
    ShowsTheDevices();
    if (road.stage == Stage::Tile) {
        ui.Click(OnTile(1));
        WaitForVideo(1);
    }
}

std::string CaseName(const testing::TestParamInfo<BadReplies::ParamType>& info) {
    std::string path = std::get<0>(info.param).path;
    path = path.substr(path.find_last_of('/') + 1);
    std::erase(path, '.');
    return std::string(std::get<1>(info.param).name) + "_" + path;
}

INSTANTIATE_TEST_SUITE_P(All, BadReplies, testing::Combine(testing::ValuesIn(kRoad), testing::ValuesIn(kFaults)),
                         CaseName);

} // namespace

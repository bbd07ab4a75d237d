// Each window of the account's features, in one client run of its own, first healthy and then with every request
// that it made failing, stalling and answering with wrongly typed members in turn. The client must say so or show what
// it has, keep answering, close the window at a click, and lose no unfinished transfer, finished-transfer record or
// saved account on the way.

#include "KeptTransfers.h"
#include "MainWindowRequests.h"
#include "StayingWindow.h"
#include "base/Json.h"
#include "base/Text.h"
#include "e2e/ClientTest.h"
#include "shell/WindowMessages.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <utility>

using namespace test;
using driver::Target;

namespace {

class FeatureReplies;

// One window: how it is brought up, what the user does in it, and what the account holds for it to show.
struct Feature {
    const char* name;
    std::function<void(const FeatureReplies&)> open;
    // The window's class; empty for a page of the main window.
    const char* window;
    // The clicks and typings that send its commands: healthy, each of them; later each only when its control shows
    // within a short while.
    std::vector<const char*> steps = {};
    std::function<void(const Simulator&)> prepare = {};
    // Requests of the main window that the window shows too, and are spoiled with its own.
    std::vector<std::string> shared = {};
};

struct Fault {
    const char* name;
    const char* how;
};

// The stall would outlast the client's own limit for the request (a minute, or ten seconds for some); the test looks at
// the window while it waits, and then releases the reply.
constexpr Fault kReplyFaults[] = {
    {"Refused", R"({"times": -1, "body": {"code": 1100500, "msg": "服务繁忙，请稍后再试"}})"},
    {"Status500", R"({"times": -1, "status": 500})"},
    {"WrongScalars", R"({"times": -1, "mistype": "scalars"})"},
    {"WrongContainers", R"({"times": -1, "mistype": "containers"})"},
};
// A walk of its own for each request, so a test of its own: with the others it would outlast a test's time.
constexpr Fault kStall[] = {
    {"Stalled", R"({"times": -1, "hold": true, "delayMs": 65000})"},
};

bool IsStall(const Fault& fault) {
    return std::string_view(fault.name) == "Stalled";
}

// What the client sends now and then while it runs: the reports and pictures.
bool IsPeriodic(const std::string& path) {
    return path.starts_with("/report/") || path.starts_with("/metrics") || path.starts_with("/sim/") ||
           path.find("screenshot") != std::string::npos || path == "/screen/picture" ||
           path.starts_with("/market/icon");
}

// What the client sends whatever window is open: the main window's own requests, which a spoiled reply of theirs
// would spoil for every window, and the periodic ones. The shop's pages are the browser's to load, not the client's.
bool IsBackground(const std::string& path) {
    return IsPeriodic(path) || path.starts_with("/h5app/") || path == "/tsr/pad/post/allPadList" ||
           path == "/tsr/config/get/selectByConfigCodes" ||
           std::ranges::find(kMainWindowPaths, path) != std::end(kMainWindowPaths);
}

constexpr auto kStepPatience = std::chrono::seconds(3);
// The healthy walk's requests have all come once none has come for this long: a reply and what it leads to (an
// upload's parts, then the install) leave no such gap between them, even on a busy machine.
constexpr auto kRest = std::chrono::seconds(3);
// The least rest between two looks at the client's windows or the simulator's list of requests.
constexpr auto kLookRest = std::chrono::milliseconds(100);
const char* const kBoxes[] = {"MsgBox",          "MsgTip",   "CMsgBox", "ExChangeMsgBoxUI", "CSaveMacroMsgBoxUI",
                              "RenewalQrCodeUI", "RbcMsgBox"};
// Only the main window has it.
constexpr char kMainWindowMark[] = "btn_logout";
const char* const kCloseButtons[] = {"btn_close1", "top_close_btn", "close_btn", "btn_close", "btn_close_page"};
// Clicks on a close button, each of which a box that came with it may have dropped.
constexpr int kMostCloseClicks = 3;

class FeatureReplies : public ClientTest, public testing::WithParamInterface<Feature> {
public:
    FeatureReplies() : ClientTest(3) {}

    const driver::Driver& Ui() const { return ui; }
    void PostToMain(UINT message) const { PostMessageW(ui.Wait(kMainWindowMark).window, message, 0, 0); }
    void OpenFromMenu(const char* row) const {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click(row);
    }
    void OpenFromDeviceMenu(const char* row) const {
        ui.RightClick(Target("tile#0"));
        ui.InWindow("PopDevMenuUI").Click(row);
    }
    // The shop's page, once it has been shown, calls the client as its user's click would have it do.
    void CallPage(const char* page, const char* name) const {
        const auto mounted = [&] {
            for (const Json::Value& event : simulator.Get("/sim/pages")) {
                if (event["page"].asString() == page && event["event"].asString() == "made" &&
                    event["name"].asString().ends_with("OnMounted"))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(WaitForLooks(mounted)) << page << " is not shown";
        simulator.Post(std::string("/sim/pages/") + page,
                       *base::ParseJson(base::Format(R"({"call": "%s", "argument": {}})", name)));
    }

protected:
    const Feature feature = GetParam();

    size_t RequestCount() const { return simulator.Get("/sim/requests").size(); }
    // The paths of the requests since that one, in order.
    std::vector<std::string> PathsSince(size_t first) const {
        std::vector<std::string> paths;
        const Json::Value requests = simulator.Get("/sim/requests");
        for (Json::ArrayIndex i = static_cast<Json::ArrayIndex>(first); i < requests.size(); ++i)
            paths.push_back(requests[i]["path"].asString());
        return paths;
    }
    // A request of the window's own, or of the main window's that it shows too.
    bool IsOwn(const std::string& path) const {
        return !IsBackground(path) || std::ranges::find(feature.shared, path) != feature.shared.end();
    }

    // As WaitFor, with a rest after each look as long as the look took, and at least kLookRest: a look at all the
    // client's windows costs the client as much as the test, and both more on a busy machine.
    static bool WaitForLooks(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point next = Clock::now();
        return WaitFor(
            [&] {
                const Clock::time_point start = Clock::now();
                if (start < next)
                    return false;
                const bool met = condition();
                const Clock::time_point end = Clock::now();
                next = end + std::max<Clock::duration>(end - start, kLookRest);
                return met;
            },
            limit);
    }

    // Until the window's own requests since that one have come to rest, or those of every window when `counts` says
    // so; false when they keep coming.
    bool WaitForRest(size_t first, const std::function<bool(const std::string& path)>& counts = nullptr,
                     std::chrono::milliseconds limit = kPatience) const {
        const auto counted = [&]() -> size_t {
            return std::ranges::count_if(PathsSince(first), [&](auto& p) { return counts ? counts(p) : IsOwn(p); });
        };
        return WaitForLooks(Settled(counted, kRest), limit);
    }

    driver::Driver Window() const { return *feature.window ? ui.InWindow(feature.window) : ui; }

    // One look at the client's windows: the boxes and tips that stand, by their texts, the topmost box, and whether
    // the feature's window, or one that it opened, shows the control (a target such as "row_btn#0"), enabled and with
    // no loading overlay over the client.
    struct Look {
        std::vector<std::string> told;
        HWND box = nullptr;
        bool canClick = false;
        bool windowShown = false;
    };
    Look LookNow(const char* control = nullptr) const {
        Look look;
        std::vector<RECT> overlays;
        driver::Scene own;
        driver::Scene opened;
        for (const driver::Window& shown : ui.Windows()) {
            if (std::ranges::find(kBoxes, shown.className) != std::end(kBoxes)) {
                std::string text = shown.className;
                for (const driver::Control& inside : shown.controls)
                    text += inside.text.empty() ? "" : " " + inside.text;
                look.told.push_back(std::move(text));
                if (!look.box && shown.className != "MsgTip")
                    look.box = shown.handle;
            }
            if (shown.className == "Animation")
                overlays.push_back(shown.rect);
            const bool ours = !*feature.window || shown.className == feature.window || shown.title == feature.window;
            look.windowShown = look.windowShown || (*feature.window && ours);
            const auto isMark = [](const driver::Control& inside) { return inside.name == kMainWindowMark; };
            if (ours)
                own.push_back(shown);
            else if (std::ranges::none_of(shown.controls, isMark))
                opened.push_back(shown);
        }
        std::optional<RECT> found;
        for (const driver::Scene* windows : {&own, &opened}) {
            const std::vector<driver::Control> matches =
                control ? driver::Target(control).Matches(*windows) : std::vector<driver::Control>{};
            if (matches.empty())
                continue;
            if (matches.front().enabled)
                found = matches.front().rect;
            break;
        }
        RECT overlap{};
        look.canClick = found && !look.box && std::ranges::none_of(overlays, [&](const RECT& overlay) {
                            return IntersectRect(&overlap, &overlay, &*found);
                        });
        return look;
    }

    // Opens the window, waits until it or a word shows, and takes the steps whose controls come; any box that stands
    // in the way is confirmed. Healthy, every step must come, however long it takes on a busy machine: what it leaves
    // out is never spoiled. Returns each box and tip that the user saw.
    std::set<std::string> Walk(bool healthy = false) const {
        std::set<std::string> seen;
        const auto look = [&](const char* control = nullptr) {
            Look now = LookNow(control);
            seen.insert(now.told.begin(), now.told.end());
            return now;
        };
        feature.open(*this);
        EXPECT_TRUE(WaitForLooks([&] {
            const Look now = look();
            return now.windowShown || !*feature.window || !now.told.empty();
        })) << feature.name
            << ": neither the window nor a word";
        for (const std::string step : feature.steps) {
            // "edit=text" types the text into the edit, with a number that makes each typing new; "edit==text" types
            // the text alone, for a field that takes only one.
            const std::string control = step.substr(0, step.find('='));
            const std::string typed = step.size() > control.size() ? step.substr(control.size() + 1) : "";
            const bool shown = WaitForLooks(
                [&] {
                    const Look now = look(control.c_str());
                    if (now.box)
                        Answer(now.box);
                    return now.canClick;
                },
                healthy ? kPatience : kStepPatience);
            EXPECT_TRUE(shown || !healthy) << feature.name << ": " << control << " does not come";
            // A box that came between the look and the click is answered, and the step passed over.
            const size_t beforeStep = RequestCount();
            try {
                if (shown && typed.empty())
                    ui.Within(kStepPatience).Click(control);
                else if (shown && typed.starts_with('='))
                    ui.Within(kStepPatience).Type(control, typed.substr(1));
                else if (shown)
                    ui.Within(kStepPatience).Type(control, base::Format("%s%d", typed.c_str(), ++m_typings));
            } catch (const driver::Failure&) {
                DismissBoxes();
            }
            // Healthy, each step's replies and what they bring, such as a box that holds the window, have come before
            // the next step, whose click they would otherwise swallow. A window that keeps asking, as one that follows
            // a transfer does, is given a few seconds.
            if (healthy && shown)
                (void)WaitForRest(beforeStep, nullptr, kRest + kStepPatience);
        }
        // What the last step brings may take a moment.
        (void)WaitForLooks([&] { return !look().told.empty(); }, kStepPatience);
        return seen;
    }

    // Confirms or closes the box.
    void Answer(HWND handle) const {
        const driver::Driver box = ui.InWindow(handle);
        for (const char* yes : {"yes_button", "btn_ok", "btn_normal_ok", "close_btn", "btn_close"}) {
            if (!box.Has(yes))
                continue;
            // Another box may have come over it since the look: that one is answered next.
            try {
                box.Within(kStepPatience).Click(yes);
            } catch (const driver::Failure&) {
                return;
            }
            EXPECT_TRUE(WaitForLooks([&] { return box.Windows().empty(); })) << feature.name << ": a box stays";
            return;
        }
    }

    // A box that holds the client's windows, and not a tip, which holds nothing.
    bool BoxStands() const {
        return std::ranges::any_of(kBoxes, [&](const char* box) {
            return std::string_view(box) != "MsgTip" && !ui.InWindow(box).Windows().empty();
        });
    }

    // Confirms the topmost box, if one stands; true when it did.
    bool AnswerBox() const {
        const HWND box = LookNow().box;
        if (box)
            Answer(box);
        return box != nullptr;
    }

    void DismissBoxes() const {
        for (int guard = 0; guard < 8 && AnswerBox(); ++guard) {
        }
    }

    // Every window of the client answers the driver, and the client runs.
    void ExpectAnswering(const std::string& when) const {
        EXPECT_TRUE(WaitForLooks([&] {
            const driver::Scene scene = ui.Windows();
            return !scene.empty() && std::ranges::all_of(scene, [](const driver::Window& w) { return w.answered; });
        })) << feature.name
            << " " << when << ": a window stopped answering";
        ASSERT_FALSE(client->Process().Wait(std::chrono::milliseconds(0))) << feature.name << " " << when << ": ended";
    }

    // A click on its close button closes the window, or the side bar leaves the page.
    void Close() const {
        if (!*feature.window) {
            ui.Click("opt_pad");
            ui.WaitSelected("opt_pad");
            return;
        }
        const driver::Driver window = Window();
        if (window.Windows().empty())
            return;
        const auto button = std::ranges::find_if(kCloseButtons, [&](const char* name) { return window.Has(name); });
        ASSERT_NE(button, std::end(kCloseButtons)) << feature.name << ": no close button";
        // A held request's own time limit may run out meanwhile, and its box come over the window before the click,
        // or after it but before the client has taken it: the window, disabled by then, drops the click. The box is
        // answered and the button clicked again, as a user would.
        std::string refused;
        for (int click = 1; click <= kMostCloseClicks; ++click) {
            refused.clear();
            try {
                window.Within(kStepPatience).Click(*button);
            } catch (const driver::Failure& failure) {
                refused = failure.what();
            }
            // Only the window and the boxes are read here, not the main window's many controls.
            (void)WaitForLooks([&] { return window.Windows().empty() || BoxStands(); });
            if (window.Windows().empty())
                return;
            if (!BoxStands())
                break;
            std::printf("%s: a box at the close: %s\n", feature.name, base::Join(LookNow().told, "; ").c_str());
            DismissBoxes();
            if (window.Windows().empty())
                return;
        }
        ADD_FAILURE() << feature.name << ": the window stays\n"
                      << (refused.empty() ? "" : "The last click failed: " + refused + "\n")
                      << WhyItStays(window, *button);
    }

    void Spoil(const std::set<std::string>& paths, const Fault& fault) const {
        for (const std::string& path : paths)
            simulator.Override(path, fault.how);
    }
    void Heal(const std::set<std::string>& paths) const {
        for (const std::string& path : paths)
            simulator.Override(path, R"({"times": 0})");
    }

    // The healthy walk, then a walk under each fault for the requests that it made, and a restart that finds all kept.
    void WalkUnder(std::span<const Fault> faults);

    mutable int m_typings = 0;
    KeptTransfers m_transfers{Client::DataFolder() + "demo\\"};
};

void FeatureReplies::WalkUnder(std::span<const Fault> faults) {
    const auto started = std::chrono::steady_clock::now();
    if (feature.prepare)
        feature.prepare(simulator);
    m_transfers.Write();
    LogInAsDemo();
    ui.Wait(Target("tile#0"));
    // What the main window learns after a login may offer a window or a step of it, as the cloud disk's entrance
    // and the rebinding of a number are: the healthy walk starts once the login's requests are over.
    EXPECT_TRUE(WaitForRest(0, [](const std::string& path) { return !IsPeriodic(path); }))
        << feature.name << ": the login's requests do not end";

    const size_t before = RequestCount();
    Walk(true);
    // What is not asked for here is never spoiled below.
    EXPECT_TRUE(WaitForRest(before)) << feature.name << ": the healthy walk's requests do not end";
    ExpectAnswering("healthy");
    ui.SaveShot(std::string("feature_") + feature.name + "_healthy");
    Close();
    DismissBoxes();
    std::set<std::string> paths;
    for (const std::string& path : PathsSince(before))
        if (IsOwn(path))
            paths.insert(path);
    std::printf("%s asks for %s\n", feature.name, base::Join({paths.begin(), paths.end()}, " ").c_str());
    ASSERT_FALSE(paths.empty()) << feature.name << " asked for nothing";

    // Under each fault the window is walked again with those requests spoiled that a failure before kept from being
    // asked, while the others answer, until each has been spoiled or none of the rest comes any more. A stalled
    // request holds those queued behind it, so each is stalled on its own walk, and released at its end.
    for (const Fault& fault : faults) {
        std::set<std::string> left = paths;
        std::set<std::string> unasked;
        for (int pass = 1; !left.empty(); ++pass) {
            const size_t at = RequestCount();
            const std::set<std::string> spoiled = IsStall(fault) ? std::set{*left.begin()} : left;
            const std::string when = base::Format("%s, pass %d", fault.name, pass);
            Spoil(spoiled, fault);
            const std::set<std::string> told = Walk();
            ExpectAnswering(when);
            ui.SaveShot(base::Format("feature_%s_%s_%d", feature.name, fault.name, pass));
            const std::string outcome = told.empty() ? "went on" : base::Join({told.begin(), told.end()}, "; ");
            const std::string stalled = IsStall(fault) ? " (" + *spoiled.begin() + ")" : "";
            std::printf("%s %s%s: %s\n", feature.name, when.c_str(), stalled.c_str(), outcome.c_str());
            DismissBoxes();
            Close();
            DismissBoxes();
            ExpectAnswering(when + ", closed");
            Heal(spoiled);
            const std::vector<std::string> asked = PathsSince(at);
            if (IsStall(fault)) {
                // What the released reply let go comes before the next stall.
                EXPECT_TRUE(WaitForRest(at)) << feature.name << " " << when << ": the requests do not end";
                if (std::ranges::find(asked, *spoiled.begin()) == asked.end())
                    unasked.insert(*spoiled.begin());
                left.erase(*spoiled.begin());
                continue;
            }
            const size_t before = left.size();
            std::erase_if(left, [&](const std::string& path) { return std::ranges::find(asked, path) != asked.end(); });
            if (left.size() == before)
                break;
        }
        unasked.insert(left.begin(), left.end());
        if (!unasked.empty())
            std::printf("%s %s: never asked: %s\n", feature.name, fault.name,
                        base::Join({unasked.begin(), unasked.end()}, " ").c_str());
    }

    // The next run offers the account, and the transfers' records are whole.
    StartClient();
    EXPECT_EQ(OfferedAccounts(), 1u);
    m_transfers.ExpectKept(feature.name);
    std::printf("%s took %.0f s\n", feature.name,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

TEST_P(FeatureReplies, AreToldOrBorneAndLoseNothing) {
    WalkUnder(kReplyFaults);
}

TEST_P(FeatureReplies, AreBorneWhileEachRequestStallsInTurn) {
    WalkUnder(kStall);
}

void ShowDisk(const Simulator& simulator) {
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true, "generatedFiles": 3,
        "uploads": [{"id": 5, "fileName": "半途.apk", "fileSize": 100, "uploadSize": 40}]}})");
}

// Codes that the service knows, to add devices and to renew them, for the typings of a walk ("ADD1", "RENEW2", …).
void AddCodes(const Simulator& simulator) {
    for (const auto& [prefix, type] : {std::pair{"ADD", 1}, std::pair{"RENEW", 2}}) {
        std::string codes;
        for (int typing = 1; typing <= 40; ++typing)
            codes += base::Format("%s\"%s%d\"", codes.empty() ? "" : ", ", prefix, typing);
        simulator.Post("/sim/codes",
                       *base::ParseJson(base::Format(R"({"codes": [%s], "activationType": %d})", codes.c_str(), type)));
    }
}

const Feature kFeatures[] = {
    {"Upload",
     [](const FeatureReplies& t) {
         if (!t.Ui().Wait("btn_batch_upload").enabled)
             t.Ui().Click("opt_sel_all");
         t.Ui().Click("btn_batch_upload");
     },
     "CUpLoadUI",
     {"opt_add_cloud_file", "file_select_opt#0", "upload_disk_btn"},
     ShowDisk,
     {"/tsr/resource/post/panEntrance"}},
    // A display flag that cannot be read hides the cloud disk's entrance until the next login.
    {"CloudDisk",
     [](const FeatureReplies& t) {
         if (t.Ui().Has("opt_disk"))
             t.Ui().Click("opt_disk");
     },
     "",
     {"opt_all_files", "opt_file_upload", "opt_file_download", "opt_file_complete"},
     ShowDisk,
     {"/tsr/resource/post/panEntrance"}},
    {"Settings",
     [](const FeatureReplies& t) { t.Ui().Click("btn_setting"); },
     "SettingsUI",
     {"btn_check_new_version", "option_about_us"}},
    {"Centre",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_pensonal_center"); },
     "CPensonalCenter",
     {"name_edit=用户", "btn_save_info", "opt_bind_phone", "btn_switch_phone"},
     [](const Simulator& simulator) { simulator.SetConfig(R"({"config_rebind_phone_switch": "1"})"); },
     {"/tsr/user/post/findUser"}},
    {"Orders",
     [](const FeatureReplies& t) { t.PostToMain(WM_PC_OPEN_ORDERS); },
     "COrderListUI",
     {},
     [](const Simulator& simulator) {
         simulator.Post("/sim/orders", *base::ParseJson(R"({"orders": [{"orderPrice": 1990, "goodsName": "VIP 月卡",
             "orderItems": [{"padCode": "PAD0001", "orderStatus": 24, "orderStatusName": "开通成功"}]}]})"));
     }},
    {"Wallet",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_open_wallet"); },
     "WalletMainUI",
     {"btn_goto_buy", "btn_qr_finished_buy", "record_opt"},
     {},
     {"/tsr/assets/post/findUserAssets"}},
    {"AutoRenewal",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_renewal_manager"); },
     "RenewalPayUI",
     {"renewal_btn#0", "cancel_renewal_btn"},
     {},
     {"/tsr/assets/post/findUserAssets"}},
    {"Gifts",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_gift_pack"); },
     "GitfPackListUI",
     {},
     [](const Simulator& simulator) { simulator.Post("/sim/gifts", *base::ParseJson(R"({"generatedCodes": 3})")); }},
    {"Level",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_grade"); },
     "GradeUI",
     {"btn_sign"},
     {},
     {"/tsr/activity/post/findSigninTask", "/tsr/assets/post/findUserAssets"}},
    {"RedBeans",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_rbc_record"); },
     "RbcRecordUI",
     {"btn_refresh"},
     [](const Simulator& simulator) {
         simulator.SetKnobs(R"({"waitingRewards": {"waitReceives": [{"recordId": 1, "rbcNum": 5}]}})");
     },
     {"/tsr/information/post/rbcWaitReceiveList", "/tsr/assets/post/findUserAssets"}},
    {"Grants",
     [](const FeatureReplies& t) { t.OpenFromMenu("btn_grant_management"); },
     "GrantManagementWnd",
     {"opt_has_granted"}},
    {"Exchange",
     [](const FeatureReplies& t) { t.OpenFromDeviceMenu("btn_exchange_dev"); },
     "BatchExchangeDevUI",
     {"btn_exchange"}},
    {"NewDevice",
     [](const FeatureReplies& t) { t.OpenFromDeviceMenu("btn_new_dev"); },
     "NewDevicesUI",
     {"checkbox_note", "btn_ok"}},
    // Adding a device by a code, then renewing one: the renewal's tab lists the devices of a grade. Each tab commits
    // nothing while the successes of a walk before stand.
    {"Codes",
     [](const FeatureReplies& t) { t.PostToMain(WM_PC_SHOW_ACTIVATION); },
     "",
     {"btn_remove_success", "btn_add_authorization", "edit_data=ADD", "btn_ok", "btn_commit", "ac_opt_renew_device",
      "btn_remove_success", "btn_add_authorization", "edit_data=RENEW", "btn_ok", "btn_commit"},
     AddCodes,
     {"/tsr/pad/post/allPadList"}},
    {"RedBeanDays",
     [](const FeatureReplies& t) { t.OpenFromDeviceMenu("btn_rbc_increase_time"); },
     "RbcExchangeTimeUI",
     {"edit_exchange_day=1", "btn_ok"},
     [](const Simulator& simulator) { simulator.SetKnobs(R"({"assets": {"rbcAmount": 100000}})"); },
     {"/tsr/assets/post/findUserAssets"}},
    // Granted to another account of the service's, and the grant taken back.
    {"Grant",
     [](const FeatureReplies& t) { t.OpenFromDeviceMenu("btn_pad_grant"); },
     "GrantWnd",
     {"edit_grant_account==13800000001", "edit_grant_day==2", "opt_agreement_account", "btn_confirm",
      "btn_cancel_grant"},
     {},
     {"/tsr/config/get/selectByConfigCodes"}},
    // What the cashier asks the client to do for it: customer service, which the client asks the service for.
    {"Cashier",
     [](const FeatureReplies& t) {
         t.Ui().Click("opt_buy");
         t.CallPage("cashier", "redirectToCustomerServe");
     },
     ""},
    {"Diagnosis", [](const FeatureReplies& t) { t.OpenFromDeviceMenu("btn_net_test"); }, "DetectUI", {"btn_detect"}},
};

INSTANTIATE_TEST_SUITE_P(All, FeatureReplies, testing::ValuesIn(kFeatures),
                         [](const testing::TestParamInfo<Feature>& info) { return std::string(info.param.name); });

} // namespace

// The pop-ups after a login, the device-state windows and the tray, with the real client and real input.

#include "base/ClipBoard.h"
#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/HotKeyManger.h"
#include "base/IniFile.h"
#include "base/ScopeExit.h"
#include "base/UserSettings.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"
#include "shell/WindowMessages.h"

using namespace test;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr char kAgreements[] = R"({"userProtocols": [
    {"messageId": 11, "title": "用户协议更新", "content": "新增了数据保留的说明。", "isNeedConfirm": 1,
     "protocolDtos": [{"protocolName": "用户协议", "protocolUrl": "https://example.com/terms"}]},
    {"messageId": 12, "title": "隐私政策更新", "content": "更新了收集的范围。", "isNeedConfirm": 0,
     "protocolDtos": [{"protocolName": "隐私政策", "protocolUrl": "https://example.com/privacy"}]},
    {"messageId": 13, "title": "充值协议更新", "content": "更新了退款规则。", "isNeedConfirm": 0,
     "protocolDtos": []}]})";

constexpr char kExpiring[] = R"({"expiringPads": {"padNum": 4, "surplusHours": 20,
    "expirePadInfos": [{"expirePadNum": 3, "goodsType": 1, "padGrade": "12", "padGradeName": "安卓12"}],
    "iosExpirePadInfos": {"expirePadNum": 1, "goodsType": 3, "padGrade": "9"}}})";

constexpr char kNotice[] = R"({"notices": {"notices": [
    {"noticeId": 31, "noticeTitle": "维护公告", "noticeContent": "今晚两点维护一小时。", "popStatus": "1"}]}})";

class Popups : public ClientTest {
protected:
    // For the files and registry values of the demo account, before the client starts.
    void ActAsDemo() const { base::SetCurrentUser({simulator.Device("PAD0001")["userId"].asInt64(), "demo"}); }

    void LogOutAndIn() {
        ui.Click("btn_logout");
        ConfirmBox("是否需要退出当前账号？");
        ui.Wait("tab_login_type");
        client->SubmitLogin("demo", "demo1234");
        client->WaitLoggedIn();
    }

    // The expiring-devices window, which comes last in the series, once it stands.
    driver::Driver Expiring() const {
        return ui.InWindow(ui.InWindow("PadTimeExpireUI").Wait("content_pay_btn").window);
    }
    void CloseExpiring() const {
        const driver::Driver expiring = Expiring();
        expiring.Click("close_btn");
        expiring.WaitNoWindow();
    }

    // The session ends while a pop-up of the series stands over the main window, by a changed password or because it
    // expired: the login page comes back, and the client serves the next login.
    void EndTheSessionUnder(const driver::Driver& popUp, bool expired = false) {
        expired ? ExpireTheSession() : EndTheSession();
        popUp.WaitNoWindow();
        ui.Wait("tab_login_type");
        client->SubmitLogin("demo", "demo1234");
        client->WaitLoggedIn();
        WaitForTheUsersName();
    }

    size_t CountEvents(const std::string& type) const {
        size_t count = 0;
        for (const Json::Value& report : simulator.Requests("/report/events")) {
            for (const Json::Value& event : report["events"])
                count += event["type"].asString() == type;
        }
        return count;
    }
};

TEST_F(Popups, AgreementsArePagedAndAcceptedAtOnceAndTheExpiringDevicesComeOnceADay) {
    simulator.SetKnobs(kAgreements);
    simulator.SetKnobs(kExpiring);
    LogInAsDemo();
    const driver::Driver dialog = ui.InWindow(ui.InWindow("CheckUserProtocelUI").Wait("lab_title").window);
    EXPECT_EQ(dialog.Wait("lab_title").text, "用户协议更新（1/3）");
    dialog.WaitEnabled("btn_page_left", false);
    dialog.Click("btn_page_right");
    EXPECT_THAT(dialog.Wait("lab_title").text, EndsWith("（2/3）"));
    dialog.WaitEnabled("btn_page_left");
    dialog.Click("btn_page_right");
    dialog.WaitEnabled("btn_page_right", false);
    dialog.Wait("btn_not_agree");
    ui.SaveShot("agreements");
    dialog.Click("btn_agree");
    dialog.WaitNoWindow();
    EXPECT_EQ(simulator.WaitForRequest("/updateMsgStatus")["messageIds"].asString(), "11,12,13");

    // The last of the series.
    const driver::Driver expiring = Expiring();
    expiring.Wait("text=安卓12");
    ui.SaveShot("expiring-devices");
    // The devices can be renewed from here.
    expiring.WaitEnabled("content_pay_btn");
    expiring.Click("close_btn");
    expiring.WaitNoWindow();

    // The agreements were read, and today's reminder was given.
    LogOutAndIn();
    simulator.WaitForRequest("/findFreeAccelerator", 2);
    ui.Wait("tab_main");
    EXPECT_FALSE(ui.Has("content_pay_btn"));
    EXPECT_FALSE(ui.Has("lab_title"));
    EXPECT_EQ(simulator.Requests("/listExpiringSoonPadInfo").size(), 1u);
    EXPECT_EQ(simulator.Requests("/updateMsgStatus").size(), 1u);
}

TEST_F(Popups, TheHomeAdvertShowsItsPictureInItsTurnAndAgainFromTheHeader) {
    simulator.SetKnobs(kExpiring);
    StartClient();
    client->SubmitLogin("promo", "promo1234");
    client->WaitLoggedIn();
    const driver::Driver advert = ui.InWindow(ui.InWindow("PopAdUI").Wait("btn_skip_buy").window);
    // The picture of 900 by 600, at the layout's height.
    const driver::Control picture = advert.Wait("btn_ad");
    EXPECT_EQ(driver::Height(picture.rect), 264);
    EXPECT_EQ(driver::Width(picture.rect), 396);
    // Nothing further of the series stands or is asked for while the advert does.
    EXPECT_TRUE(simulator.Requests("/listExpiringSoonPadInfo").empty());
    ui.SaveShot("home-advert");
    advert.Click("btn_close");
    advert.WaitNoWindow();

    CloseExpiring();

    // It was shown today, but the header's button shows it whenever the user asks.
    ui.Click("btn_ad");
    ui.InWindow("PopAdUI").Wait("btn_skip_buy");
    ui.InWindow("PopAdUI").Click("btn_close");
    ui.InWindow("PopAdUI").WaitNoWindow();
    // The first time the series showed it, the second the user.
    ASSERT_TRUE(WaitFor([&] { return Stats("pc_adactivity_close_click").size() == 2; }, std::chrono::seconds(40)));
    const std::vector<Json::Value> shown = Stats("pc_adactivity_show");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["poc"].asString(), "HomePopup");
    EXPECT_EQ(shown[1]["poc"].asString(), "HomeFloat");
    EXPECT_EQ(shown[1]["pictureId"].asInt(), 201);
}

TEST_F(Popups, AnAccountWithoutAdvertsPassesOverTheirStep) {
    simulator.SetKnobs(kExpiring);
    LogInAsDemo();
    ui.InWindow("PadTimeExpireUI").Wait("content_pay_btn");
    // One for each place, side by side: the series waits for the pop-up's alone.
    EXPECT_TRUE(WaitFor([&] { return simulator.Requests("/tsr/resource/post/ad").size() == 3u; }));
    EXPECT_FALSE(ui.InWindow("PopAdUI").Has("btn_skip"));
    EXPECT_FALSE(ui.Has("btn_ad"));
}

TEST_F(Popups, AnIphoneShowsItsLoadingAdvertWhileItConnects) {
    simulator.ChangeAccount("demo", R"({"adverts": true})");
    simulator.ChangeDevice("PAD0001", R"({"padType": "IOS", "padGrade": "1"})");
    LogInAsDemo();
    ui.InWindow("PopAdUI").Click("btn_close");
    ui.InWindow("PopAdUI").WaitNoWindow();
    // The phone answers only once the advert has been seen: its countdown alone may be over before the window is.
    simulator.Post("/sim/devices/PAD0001/events", base::JsonObject({{"kind", "stall"}}));
    ui.Click(OnTile(1));
    // The middle of the upright picture is the screen of the phone drawn on it.
    const driver::Driver viewer = PlayWindowOf(1);
    viewer.WaitPixel("lab_ad_show", 0x2E2A5C, 24);
    viewer.SaveShot("play-loading-advert");
    simulator.Post("/sim/devices/PAD0001/events", base::JsonObject({{"kind", "stall"}, {"on", false}}));
    viewer.WaitGone("vlay_ad_show");
}

TEST_F(Popups, RefusingTheAgreementsReturnsToTheLoginPage) {
    simulator.SetKnobs(kAgreements);
    LogInAsDemo();
    ui.Click("btn_not_agree");
    ui.Wait("tab_login_type");
    EXPECT_TRUE(simulator.Requests("/updateMsgStatus").empty());
    EXPECT_TRUE(simulator.Requests("/findFreeAccelerator").empty());
}

TEST_F(Popups, ClosingTheAgreementsNeitherAcceptsNorRefuses) {
    simulator.SetKnobs(
        R"({"userProtocols": [{"messageId": 21, "title": "隐私政策更新", "content": "更新了收集的范围。"}]})");
    LogInAsDemo();
    const driver::Driver dialog = ui.InWindow(ui.InWindow("CheckUserProtocelUI").Wait("lab_title").window);
    EXPECT_FALSE(dialog.Has("btn_page_right") || dialog.Has("btn_not_agree"));
    EXPECT_EQ(dialog.Wait("lab_title").text, "隐私政策更新");
    dialog.Click("btn_close");
    dialog.WaitNoWindow();
    simulator.WaitForRequest("/findFreeAccelerator");
    EXPECT_TRUE(simulator.Requests("/updateMsgStatus").empty());
}

TEST_F(Popups, TheSeriesGoesOnWhenItsRequestsFail) {
    simulator.SetKnobs(kExpiring);
    simulator.FailNext("/tsr/information/post/checkUserProtocol", 1100500, "服务繁忙");
    simulator.FailNext("/tsr/resource/post/findFreeAccelerator", 1100500, "服务繁忙");
    LogInAsDemo();
    ui.InWindow("PadTimeExpireUI").Wait("content_pay_btn");
    EXPECT_EQ(simulator.Requests("/listExpiringSoonPadInfo").size(), 1u);
}

TEST_F(Popups, DueNoticesPopUpInTheirTurnOnceEvenWhenTheirListComesLate) {
    simulator.SetKnobs(kExpiring);
    simulator.SetKnobs(kNotice);
    // The list comes well after the advert step is over.
    simulator.Override("/tsr/resource/post/findUserNoticePage", R"({"delayMs": 2000})");
    LogInAsDemo();
    const driver::Driver notice = ui.InWindow(ui.InWindow("PopupDialogUI").Wait("label_title").window);
    EXPECT_EQ(notice.Wait("label_title").text, "维护公告");
    // Nothing further of the series stands or is asked for while the notice does.
    EXPECT_FALSE(ui.InWindow("PadTimeExpireUI").Has("content_pay_btn"));
    EXPECT_TRUE(simulator.Requests("/listExpiringSoonPadInfo").empty());
    ui.SaveShot("notice-popup");
    notice.Click("btn_close");
    notice.WaitNoWindow();

    CloseExpiring();
    ui.Wait("tab_main");
    EXPECT_FALSE(ui.InWindow("PopupDialogUI").Has("label_title"));
    EXPECT_EQ(simulator.Requests("/listExpiringSoonPadInfo").size(), 1u);
    EXPECT_EQ(simulator.Requests("/findUserNoticePage").size(), 1u);
}

// Both come up from replies that arrive outside the main window's own handlers.
TEST_F(Popups, TheSessionMayEndUnderTheExpiringDevices) {
    simulator.SetKnobs(kExpiring);
    LogInAsDemo();
    EndTheSessionUnder(Expiring());
}

TEST_F(Popups, TheSessionMayEndUnderANoticeWhoseListCameLate) {
    simulator.SetKnobs(kNotice);
    simulator.Override("/tsr/resource/post/findUserNoticePage", R"({"delayMs": 2000})");
    LogInAsDemo();
    EndTheSessionUnder(ui.InWindow(ui.InWindow("PopupDialogUI").Wait("label_title").window));
}

// The main window itself tells of an expired session, and ends inside the loop of the pop-up, which it only hid.
TEST_F(Popups, TheSessionMayExpireUnderANoticeWhoseListCameLate) {
    simulator.SetKnobs(kNotice);
    simulator.Override("/tsr/resource/post/findUserNoticePage", R"({"delayMs": 2000})");
    LogInAsDemo();
    EndTheSessionUnder(ui.InWindow(ui.InWindow("PopupDialogUI").Wait("label_title").window), true);
}

TEST_F(Popups, TheKeyConflictBoxGrowsWithEveryKeyHeldElsewhere) {
    using util::HotKeyKind;
    ActAsDemo();
    ASSERT_TRUE(prefs::Set(prefs::kHotKeyRemind, true));
    ASSERT_TRUE(util::HotKeyManger::SaveUserHotKey(HotKeyKind::Boss, {MOD_CONTROL | MOD_ALT, 'B'}));
    ASSERT_TRUE(util::HotKeyManger::SaveUserHotKey(HotKeyKind::Screenshot, {MOD_CONTROL | MOD_ALT, 'S'}));
    const base::ScopeExit forget([] {
        util::HotKeyManger::SaveUserHotKey(HotKeyKind::Boss, {});
        util::HotKeyManger::SaveUserHotKey(HotKeyKind::Screenshot, {});
    });
    const HWND rival = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const base::ScopeExit destroy([rival] { DestroyWindow(rival); });
    const std::pair<UINT, UINT> held[] = {
        {MOD_CONTROL | MOD_ALT, 'B'}, {MOD_CONTROL | MOD_ALT, 'S'}, {MOD_CONTROL, VK_UP}, {MOD_CONTROL, VK_DOWN}};
    for (int id = 0; const auto& [modifiers, key] : held)
        ASSERT_TRUE(RegisterHotKey(rival, ++id, modifiers, key));
    LogInAsDemo();

    const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=检测到以下快捷键被占用").window);
    const driver::Control text = box.Wait("Msg");
    EXPECT_THAT(text.text, HasSubstr("下一台：Ctrl + Down"));
    // The last line of the four stands above the check option.
    EXPECT_LE(text.rect.bottom, box.Wait("opt_sel").rect.top);
    ui.SaveShot("key-conflicts");
    // Its button leads to the settings window, where the keys are changed.
    box.Click("yes_button");
    box.WaitNoWindow();
    ui.InWindow("SettingsUI").Wait("label_versions");
}

TEST_F(Popups, DevicesAreReplacedOneAfterAnotherAndAFailureShowsOnItsRow) {
    for (const char* padCode : {"PAD0001", "PAD0002", "PAD0003"})
        simulator.ChangeDevice(padCode, R"({"replaceable": true, "padStatus": 0})");
    constexpr char kReplace[] = "/runelogin/pad/renewalPad.html";
    // The first answer, a refusal, waits until every row has been seen waiting.
    simulator.Override(kReplace, R"({"hold": true, "delayMs": 60000,
                                     "body": {"resultCode": 1106100, "resultInfo": "该云手机暂不支持更换"}})");
    LogInAsDemo();
    ui.Click("btn_exchange");
    const driver::Driver states = ui.InWindow(ui.InWindow("DeviceStateUI").Wait("text=云手机03").window);
    states.Click("label_select_all");
    states.WaitSelected("checkbox_sel#2");
    states.Click("btn_replace");
    ConfirmBox("更换云手机，云手机里面的数据将被全部清除，是否更换？");

    const driver::Driver progress = ui.InWindow(ui.InWindow("DeviceState2UI").Wait("list_device_state").window);
    progress.Wait("text=等待更换中 ......#2");
    simulator.WaitForRequest("/renewalPad.html");
    simulator.Override(kReplace, R"({"times": 0})");
    progress.WaitCount("text=更换成功", 2);
    progress.Wait("text=该云手机暂不支持更换");
    ui.SaveShot("replacement");
    const std::vector<Json::Value> sent = simulator.Requests("/renewalPad.html");
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i]["padCode"].asString(), "PAD000" + std::to_string(i + 1));
    EXPECT_EQ(sent[0]["migratingDesktopIcon"].asString(), "true");
}

// The list may be filled again while the user is asked, as when the main window's button is pressed once more.
TEST_F(Popups, TheTickedDevicesAreReplacedThoughTheListIsFilledAgainWhileTheUserIsAsked) {
    simulator.ChangeDevice("PAD0002", R"({"replaceable": true, "padStatus": 0})");
    LogInAsDemo();
    ui.Click("btn_exchange");
    const driver::Driver states = ui.InWindow(ui.InWindow("DeviceStateUI").Wait("text=云手机02").window);
    states.Click("label_select_all");
    states.WaitSelected("checkbox_sel");
    states.Click("btn_replace");
    const driver::Driver box =
        ui.InWindow(ui.InWindow("MsgBox").Wait("text=更换云手机，云手机里面的数据将被全部清除，是否更换？").window);
    const size_t listed = simulator.Requests("/renewPadList").size();
    ui.Click("btn_exchange");
    ASSERT_TRUE(test::WaitFor([&] { return simulator.Requests("/renewPadList").size() > listed; }));
    states.WaitSelected("checkbox_sel", false);
    box.Click("yes_button");
    EXPECT_EQ(simulator.WaitForRequest("/renewalPad.html")["padCode"], "PAD0002");
}

TEST_F(Popups, ClosingHidesToTheTrayAndTheBossKeyHidesAndRestoresEveryWindow) {
    using util::HotKeyKind;
    ActAsDemo();
    ASSERT_TRUE(prefs::Set(prefs::kExitProgram, prefs::CloseAction::HideToTray));
    ASSERT_TRUE(util::HotKeyManger::SaveUserHotKey(HotKeyKind::Boss, {MOD_CONTROL | MOD_ALT, 'B'}));
    const base::ScopeExit forget([] { util::HotKeyManger::SaveUserHotKey(HotKeyKind::Boss, {}); });
    LogInAsDemo();
    const HWND main = client->WaitForPage();

    ui.Click("btn_close");
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }));
    EXPECT_TRUE(client->Process().IsRunning());
    // What a click on the icon sends.
    PostMessageW(main, WM_PC_TRAY_ICON, 0, WM_LBUTTONUP);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(main); }));

    ui.Click(OnTile(1));
    const HWND viewer = WaitForVideo(1).handle;
    ui.Click("btn_exchange");
    const HWND states = ui.InWindow("DeviceStateUI").WaitWindow().handle;

    // The client reports each press that it takes, which tells a press lost on its way from one it ignored.
    size_t presses = 0;
    const auto pressBossKey = [&] {
        ui.Press("ctrl+alt+b");
        ++presses;
        const auto taken = [&] {
            const std::string sent = base::WriteJson(simulator.Get("/sim/requests"));
            size_t count = 0;
            for (size_t at = sent.find("bosshotkey_click_report"); at != std::string::npos;
                 at = sent.find("bosshotkey_click_report", at + 1))
                ++count;
            return count;
        };
        EXPECT_TRUE(WaitFor([&] { return taken() >= presses; }))
            << "the client took " << taken() << " of " << presses << " presses of the boss key";
    };
    pressBossKey();
    ASSERT_TRUE(
        WaitFor([&] { return !IsWindowVisible(main) && !IsWindowVisible(viewer) && !IsWindowVisible(states); }));
    pressBossKey();
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(main) && IsWindowVisible(viewer) && IsWindowVisible(states); }));
    // The hidden ones were forgotten: closing one does not bring it back with the next restore.
    ui.InWindow("DeviceStateUI").Click("btn_close1");
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(states); }));
    pressBossKey();
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }));
    pressBossKey();
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(main) && IsWindowVisible(viewer); }));
    EXPECT_FALSE(IsWindowVisible(states));
}

TEST_F(Popups, TheTrayMenuQuitsOnlyOnceNothingPlays) {
    LogInAsDemo();
    const HWND main = client->WaitForPage();
    ui.Click(OnTile(1));
    const driver::Window viewer = WaitForVideo(1);
    const auto chooseQuit = [&] {
        // What a right click on the icon sends.
        PostMessageW(main, WM_PC_TRAY_ICON, 0, WM_RBUTTONUP);
        const driver::Driver menu = ui.InWindow("TrayMenuUI");
        menu.Wait("text=打开主面板");
        ui.SaveShot("tray-menu");
        menu.Click("btn_exit");
    };
    chooseQuit();
    ConfirmBox("需要关闭同步或者播放窗口才能退出!");
    EXPECT_TRUE(client->Process().IsRunning());

    driver::Driver().InProcess(viewer.pid).Click("close_btn");
    ui.WaitGone(OnTile(1, "lab_play_ico"));
    chooseQuit();
    EXPECT_EQ(client->WaitForExit(), 0u);
}

TEST_F(Popups, CopiedTextJoinsTheSavedClipboardList) {
    LogInAsDemo();
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "  复制的文字\r\n" + std::string(5000, 'x')));
    // The list saves itself as the user leaves.
    ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    ui.Wait("tab_login_type");

    ActAsDemo();
    util::ClipBoard& saved = util::ClipBoard::instance();
    ASSERT_TRUE(WaitFor([&] {
        saved.ReadClipBoardData();
        return !saved.GetEntries().empty();
    }));
    EXPECT_EQ(saved.GetEntries()[0].text.size(), 4096u);
    EXPECT_THAT(saved.GetEntries()[0].text, testing::StartsWith("复制的文字\r\nxxx"));
}

TEST_F(Popups, ACrashOfTheLastRunIsReportedOnceAtTheNextLogin) {
    const std::string folder = base::ProgramFolder();
    ASSERT_TRUE(base::WriteFileSafe(folder + "Crash.data", "Exception C0000005\r\n[TessarunePlayer+0x1557]\r\n"));
    ASSERT_TRUE(base::WriteFileSafe(folder + "minidump.dmp", "MDMP"));
    ASSERT_TRUE(base::IniFile(folder + "CrashTime.data").SetText("CrashInfo", "crashTime", "2026-12-27 9:7:2"));
    LogInAsDemo();
    ASSERT_TRUE(WaitFor([&] { return CountEvents("CRASH_INFO") == 1; }));
    EXPECT_FALSE(base::FileExists(folder + "Crash.data"));
    EXPECT_FALSE(base::FileExists(folder + "minidump.dmp"));

    LogOutAndIn();
    simulator.WaitForRequest("/findFreeAccelerator", 2);
    EXPECT_EQ(CountEvents("CRASH_INFO"), 1u);
}

} // namespace

// The main window over the simulated service, with stand-ins for the features that it hosts.

#include "../../libs/service/ServiceTest.h"
#include "../shell/TestWindows.h"
#include "controls/RegisterControls.h"
#include "main/MainBridge.h"
#include "main/MainComponents.h"
#include "main/MainUI.h"
#include "main/SitePages.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "service/api/Pads.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kAnyLayout[] = "Common/Empty.xml";

// What the stand-ins answer, and what they were asked to do.
struct Stage {
    std::vector<std::string> calls;
    std::vector<PadInfo> selected;
    // The userPadIds of the devices that follow the main window of a group.
    std::vector<int> group;
    // What follows the cashier's own address; nothing while it is hidden.
    std::optional<std::string> cashier;
    bool macroRuns = false;
    bool keepsUpload = false;
    bool running = false;
} stage;

// Takes any list whose items have a padCode, so it serves both PadInfo and UploadTarget. Two
// devices give "reboot PAD0001 PAD0002"; an empty list would still leave the bare word, which
// shows that a call was made.
void Note(const std::string& call, const auto& pads) {
    std::string text = call;
    for (const auto& pad : pads)
        text += " " + pad.padCode;
    stage.calls.push_back(text);
}

struct Pads : PadCenterPage {
    Pads() : PadCenterPage(kAnyLayout) {}
    void RefreshPadList() override { stage.calls.emplace_back("refresh"); }
    void ScheduleDraw() override {}
    bool IsPlayBusy() override { return false; }
    std::vector<PadInfo> GetSelectedPads() const override { return stage.selected; }
    void RebootPads(const std::vector<PadInfo>& pads) override { Note("reboot", pads); }
    void ResetPads(const std::vector<PadInfo>& pads) override { Note("reset", pads); }
    void PrepareSwitchAccount() override {}
    void ReloadForNewAccount() override { stage.calls.emplace_back("reload"); }
    void Close() override {}
};

struct Buy : BuyPage {
    Buy() : BuyPage(kAnyLayout) {}
    // The old query is dropped first, so hiding leaves nothing, while an address without a query
    // leaves an empty string. The address must begin with the cashier's own, because only its
    // length is cut off, not its text compared.
    void ShowCefWebView(bool show, const std::string& url) override {
        stage.cashier.reset();
        if (show)
            stage.cashier = url.substr(CommonDataHelper::GetCashierUrl().size());
    }
    bool NeedRefresh() const override { return false; }
    void CallJsFunction(const std::string& name, const std::string&) override { stage.calls.push_back(name); }
    // Recorded just like a direct call, so the tests do not depend on whether the page was ready
    // for the script.
    void AddPendingJsCall(const std::string& name, const std::string&) override { stage.calls.push_back(name); }
    void LeaveAccount() override {}
};

// Reads stage anew at each question, so a test can start a macro or change the group between two
// messages.
struct Play : PlayCompanion {
    bool IsMacroRunning() const override { return stage.macroRuns; }
    std::vector<int> GetGroupUserPadIds() const override { return stage.group; }
};

struct Uploads : UploadCompanion {
    void SetRunning(bool running) override { stage.running = running; }
    void ShowUploads(const std::vector<UploadTarget>& targets, const std::string&) override { Note("upload", targets); }
    // Inverted: keepsUpload makes the task count as unfinished, and the main window then refuses
    // to switch accounts.
    bool IsTaskOver() override { return !stage.keepsUpload; }
};

struct Popups : PopupCompanion {
    bool ShowHomeAd(const AdInfo& advert, bool) override {
        stage.calls.push_back(advert.sixSixPictureUrl);
        return true;
    }
    void RequestTreasureActivityInfo() override { stage.calls.emplace_back("gift box"); }
};

// Confirms the boxes with these texts, in this order.
test::User Confirming(std::vector<std::string> texts) {
    // The texts are copied into the function, because the user goes on working after Confirming
    // has returned.
    return test::User([texts](const driver::Driver& ui) {
        for (const std::string& text : texts) {
            // The button is looked up inside the window that holds the text, so another open
            // window with a yes_button cannot be clicked by mistake.
            const driver::Driver box = ui.InWindow(ui.Wait("text=" + text).window);
            box.Click("yes_button");
            // Waits until this box has gone, so that the next text is looked for after the last
            // answer took effect.
            box.WaitNoWindow();
        }
    });
}

class MainHosting : public ServiceTest {
protected:
    // The factories must be in place before ShowPage creates the main window, and the login comes
    // before it too, so the window starts with an account. A failed ASSERT here keeps the test
    // body from running, but TearDown still closes the pages.
    void SetUp() override {
        CMessageWindow::instance();
        RegisterControls();
        MainFeatures& features = MainFeatures::instance();
        features.padCenter = [] { return std::make_unique<Pads>(); };
        features.buy = [] { return std::make_unique<Buy>(); };
        features.play = [](HWND) { return std::make_unique<Play>(); };
        features.uploads = [](HWND) { return std::make_unique<Uploads>(); };
        features.popups = [](HWND) { return std::make_unique<Popups>(); };
        CPageManage::instance().SetPageFactory(PageId::Main, [] { return std::make_unique<CMainUI>(); });
        LogIn();
        ASSERT_TRUE(CPageManage::instance().ShowPage(PageId::Main));
        // Lets the requests made on showing the page finish, so that each test starts from a
        // settled window and known request counts.
        Drain();
    }
    void TearDown() override { CPageManage::instance().CloseAllPages(); }

    // SendMessageW returns after the window has handled the message, so what the handler does
    // directly can be checked on the next line.
    static void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        SendMessageW(GetMainHwnd(), message, wParam, lParam);
    }
    static MainPage Page() { return GetMainUI()->Components()->navigator.Current(); }
    static ui::CControlUI* Find(const char* name) { return GetMainUI()->Find(name); }
    // Empties the record as it returns it, so a later check in the same test sees new calls only.
    static std::vector<std::string> TakeCalls() { return std::exchange(stage.calls, {}); }
};

// With two devices the renewal names none of them and shrinks to "&action=renew". The ampersand in
// "A&1" has to become %26, or the cashier would read it as the start of another parameter.
TEST(CashierQuery, NamesOnlyASingleDeviceAndEncodesIt) {
    const PadInfo android{.padCode = "A&1", .padGrade = "5"};
    const PadInfo iphone{.padCode = "I1", .padGrade = "1", .padType = "IOS"};
    const PadInfo bestIphone{.padCode = "I2", .padGrade = "5", .padType = "IOS"};
    // Whole strings are compared, so the order of the parameters counts too: an upgrade puts
    // padType before action and carries no grade. The platform value 4 yields an empty query.
    const std::pair<std::string, const char*> cases[] = {
        {cashier::RenewQuery(std::array{android}), "&action=renew&padType=ANDRIOD&padCode=A%261&padGrade=5"},
        {cashier::RenewQuery(std::array{bestIphone}), "&action=renew&padType=IOS&padCode=I2&padGrade=5"},
        {cashier::RenewQuery(std::array{android, iphone}), "&action=renew"},
        {cashier::UpgradeQuery(iphone), "&padType=IOS&action=update&padCode=I1"},
        {cashier::PlatformQuery(BuyPlatform::AndroidFromPopup), "&padType=ANDRIOD"},
        {cashier::PlatformQuery(static_cast<BuyPlatform>(4)), ""},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(query, expected);
}

TEST_F(MainHosting, APaymentRefreshesTheListOnceOnTheWayBack) {
    // Sent while the cashier is hidden, this must not reach the page.
    Send(WM_PC_CASHIER_REFRESH);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Find("opt_buy")->Activate();
    ASSERT_TRUE(test::WaitFor([] { return Page() == MainPage::Buy; }));
    EXPECT_EQ(stage.cashier, "&padType=ANDRIOD");
    Send(WM_PC_CASHIER_REFRESH);
    Send(WM_PC_CASHIER_PAY_SUCCESS);
    // Goes back to the list, away and back once more. A payment that stayed noted after the first
    // return would add a second "refresh" at the third step.
    for (const char* option : {"opt_pad", "opt_speed", "opt_pad"})
        Find(option)->Activate();

    EXPECT_THAT(TakeCalls(), ElementsAre("refreshCashierInfo", "refresh"));
    EXPECT_EQ(stage.cashier, std::nullopt);
    EXPECT_FALSE(Find("opt_buy")->IsSelected());
}

TEST_F(MainHosting, AnUpgradeOpensTheCashierOrOffersARenewal) {
    // The records are changed before the list is requested below, so pads already holds the new
    // type, grade and expiry. An expireTime of 1 leaves the second device less than a day, which
    // turns its upgrade into a renewal.
    m_sim.ChangeDevice("PAD0001", R"({"padType": "IOS", "padGrade": "1"})");
    m_sim.ChangeDevice("PAD0002", R"({"padGrade": "1", "expireTime": 1})");
    const std::vector<PadInfo> pads = api::RequestPadListWithPage(1).Run()->padList;

    MainBridge::instance().UpgradePad(pads.at(0));
    ASSERT_TRUE(test::WaitFor([] { return stage.cashier.has_value(); }));
    EXPECT_EQ(stage.cashier, "&padType=IOS&action=update&padCode=PAD0001");

    const test::User user = Confirming({"您的云手机剩余时长不足一天，请续费后再进行升级"});
    MainBridge::instance().UpgradePad(pads.at(1));
    // Waits for the exact query, because the cashier still holds the one from the first upgrade
    // and a mere has_value would pass at once.
    EXPECT_TRUE(
        test::WaitFor([] { return stage.cashier == "&action=renew&padType=ANDRIOD&padCode=PAD0002&padGrade=1"; }));
}

TEST_F(MainHosting, CommandsOnTheSelectionLeaveOutWhatTheyMust) {
    // Each device meets a different rule: the first is dropped as granted, the third as an iPhone,
    // and "second" alone is left to upload.
    stage.selected = {{.padCode = "granted", .padId = 1, .padGrantStatus = "2"},
                      {.padCode = "second", .padId = 2},
                      {.padCode = "iphone", .padId = 3, .padType = "IOS"}};
    const test::User user =
        Confirming({"已经筛去被授权设备", "iPhone云手机暂不支持文件上传，已自动为您去除iPhone云手机！",
                    "设备正在进行宏命令，请宏命令完成后手动刷新查看设备等级"});
    Send(WM_PC_OPEN_UPLOAD);
    Send(WM_PC_DEVICES_CHANGED, 3);
    // The same message is sent again with a macro running. It now brings up the third box instead
    // of a refresh, so the record holds one "refresh" for two messages.
    stage.macroRuns = true;
    Send(WM_PC_DEVICES_CHANGED, 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("upload second", "refresh"));
}

// A member whose record has changed so that it no longer matches the device centre's query has left the selection,
// but it still follows the main window.
TEST_F(MainHosting, AGroupRestartsAndResetsItsMembersWhateverIsSelected) {
    const std::vector<PadInfo> pads = api::RequestPadListWithPage(1).Run()->padList;
    ASSERT_GE(pads.size(), 2u);
    // One device is selected while two follow the window, so a reboot that names both must have
    // taken them from the group.
    stage.selected = {pads[0]};
    stage.group = {pads[0].userPadId, pads[1].userPadId};
    Send(WM_PC_SYNC_REBOOT);
    stage.group = {pads[1].userPadId};
    Send(WM_PC_SYNC_RESET);
    // With an empty group the reset is not passed on at all; a call with no devices would have
    // left a bare "reset".
    stage.group.clear();
    Send(WM_PC_SYNC_RESET);
    EXPECT_THAT(TakeCalls(), ElementsAre("reboot PAD0001 PAD0002", "reset PAD0002"));
}

TEST_F(MainHosting, TheAdvertsContinueThePopupsOnce) {
    // Stored in the wrong order on purpose: the advert with reorder 1 is shown although it comes
    // second in the list.
    CDataManager::instance().Data()->adverts[AdPlace::HomePopup] = {{.reorder = 2, .sixSixPictureUrl = "later"},
                                                                    {.reorder = 1, .sixSixPictureUrl = "first"}};
    // Three messages arrive, yet one advert is shown and the gift box is asked for once.
    for (const WPARAM place : {0, 2, 1})
        Send(WM_PC_AD_LOADED, place);
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "gift box"));
    EXPECT_TRUE(Find("btn_ad")->IsVisible());
}

TEST_F(MainHosting, TimersAskAgainExceptForAFreshExpiryList) {
    // The timer messages are sent directly, so the test need not wait for the real intervals.
    for (const WPARAM timer : {21024, 21028, 21031, 21034})
        Send(WM_TIMER, timer);
    Drain();
    // The counts include what was asked while the page was shown in SetUp, so 2 means asked again
    // and 1 means not repeated.
    for (const Endpoint& twice : {endpoint::kFindUser, endpoint::kFindSigninTask, endpoint::kPadCount})
        EXPECT_EQ(Count(twice), 2u) << twice.path;
    for (const Endpoint& once : {endpoint::kExpirePadList, endpoint::kPadStatistic, endpoint::kGoodsList})
        EXPECT_EQ(Count(once), 1u) << once.path;
}

TEST_F(MainHosting, ASwitchCanBeRefusedAbandonedOrCompleted) {
    // An unfinished upload makes the window refuse, and the uploads must keep running after the
    // refusal.
    stage.keepsUpload = true;
    EXPECT_FALSE(GetMainUI()->PrepareSwitchAccount());
    EXPECT_TRUE(stage.running);

    stage.keepsUpload = false;
    ASSERT_TRUE(GetMainUI()->PrepareSwitchAccount());
    EXPECT_FALSE(stage.running);
    // The window had agreed and stopped the uploads; when the switch is then abandoned,
    // StartTimers sets them running again.
    GetMainUI()->StartTimers();
    EXPECT_TRUE(stage.running);

    // Leaves the device list first, so that the check for MainPage::Pads below proves that the new
    // account starts there.
    Send(WM_PC_SHOW_CASHIER);
    ASSERT_TRUE(GetMainUI()->PrepareSwitchAccount());
    LogIn("other");
    GetMainUI()->ReloadForNewAccount();
    Drain();
    EXPECT_EQ(Find("lab_user_name")->GetText(), "另一位用户");
    EXPECT_EQ(Page(), MainPage::Pads);
    EXPECT_THAT(TakeCalls(), Contains("reload"));
    EXPECT_TRUE(stage.running);
}

TEST_F(MainHosting, TheWebQueryIsSignedAndHoldsNoSession) {
    // Known values replace those of the login. A token that leaked in encoded form would show as
    // "a%26b", so the check covers the encoded value as well as the field names.
    CDataManager::instance().UpdateUserInfo([](UserInfo& user) {
        user.sessionId = "the-session";
        user.accessToken = "a&b=c";
    });
    const std::string query = BuildWebQuery();
    EXPECT_THAT(query, HasSubstr("&cliSign="));
    for (const char* secret : {"the-session", "a%26b", "sessionId", "accessToken"})
        EXPECT_THAT(query, Not(HasSubstr(secret)));
}

} // namespace

// The real client, with the real browser on the simulator's pages.

#include "base/AppSettings.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "cefbridge/engine/DevToolsLink.h"
#include "e2e/ClientTest.h"
#include "e2e/Providers.h"
#include "support/BrowserProfiles.h"

namespace {

using test::kBaidu;
using test::kQQ;
using test::kWeChat;
using test::Provider;

// How far below the page's centre each answer lies, at 100 percent.
enum class Answer { Agree = 0, Refuse = 52, Close = 104 };

// The tests share the way through a provider's page and a link to the browser, which tells when
// that browser has ended.
class OutsideLogin : public test::ClientTest {
protected:
    // Returns once the provider's window has gone, so a caller can look straight away for the box
    // or login that follows. A failed assertion leaves only this helper, and the test goes on.
    void Authorise(const Provider& provider, Answer answer) const {
        ui.Click(provider.button);
        const RECT page = ui.Wait(provider.page).rect;
        // The control exists before its page is painted, so the click waits for enough pixels in
        // the provider's colour.
        ASSERT_TRUE(test::WaitFor([&] { return driver::Screenshot(page).Count(provider.colour) > 5000; }));
        ui.SaveShot(provider.window);
        POINT point = driver::PointIn(page);
        // The offsets hold for a page 755 wide and grow with it: Refuse is 52 down at 755 and 52 *
        // 1510 / 755 = 104 at 1510. Multiplying first keeps the integer division from losing the
        // scale.
        point.y += static_cast<int>(answer) * driver::Width(page) / 755;
        ui.Click(point);
        ui.InWindow(provider.window).WaitNoWindow();
    }

    // Reads the port file that the running browser keeps in its profile, so call it while the
    // browser to be watched is still up.
    static std::unique_ptr<engine::DevToolsLink> WatchBrowser() {
        return engine::DevToolsLink::Connect(base::ProgramFolder() + "tempCef\\CefLocalStorage\\DevToolsActivePort");
    }

    // Pump returns false once the link is gone. A link that was never made counts as a failure,
    // not as a browser that ended.
    static bool Ends(const std::unique_ptr<engine::DevToolsLink>& browser) {
        return browser && test::WaitFor([&] { return !browser->Pump({}); });
    }
};

} // namespace

TEST_F(OutsideLogin, EachProviderEndsInTheMainWindow) {
    StartClient();
    Authorise(kWeChat, Answer::Refuse);
    ConfirmBox("用户拒绝了授权！");
    Authorise(kQQ, Answer::Close);
    ConfirmBox("QQ授权登录失败，请重试！");
    Authorise(kBaidu, Answer::Refuse);
    ConfirmBox("用户拒绝了授权！");

    // Logging out each time brings back the login page, where the next provider's button is.
    for (const Provider& provider : {kWeChat, kQQ, kBaidu}) {
        Authorise(provider, Answer::Agree);
        client->WaitLoggedIn();
        ui.Click("btn_logout");
        ConfirmBox("是否需要退出当前账号？");
    }

    // Baidu comes last in the loop, so the last login request is the one that holds its code.
    const std::string code = simulator.Requests("/checkLogin").back()["baiDuCode"].asString();
    const std::string reports = base::WriteJson(base::ToJson(simulator.Requests("/report/events")));
    // Shows that reports did arrive, without which the next check would pass on nothing.
    EXPECT_THAT(reports, testing::HasSubstr("webview_page_finish"));
    EXPECT_THAT(reports + test::Client::Log(), testing::Not(testing::HasSubstr(code)));

    ui.Wait("tab_login_type");
    // Connected before the client closes, since afterwards there may be no browser left to reach.
    const auto browser = WatchBrowser();
    EXPECT_EQ(client->Close(), 0U);
    EXPECT_TRUE(Ends(browser));
    // The consent pages handed the logins over; the browser's profile keeps none of their sessions, nor the code.
    ASSERT_TRUE(test::BrowsersEnd());
    std::vector<std::string> secrets{code};
    for (const Json::Value& secret : simulator.Get("/sim/secrets"))
        secrets.push_back(secret.asString());
    EXPECT_THAT(test::ProfileFilesHolding(secrets), testing::IsEmpty());
}

TEST_F(OutsideLogin, TheNextStartLogsInAloneAndEndsTheBrowserThatACrashLeft) {
    StartClient();
    ui.Click("btn_pwd_login");
    // A click toggles the option, so it is made only when the option is off.
    if (!ui.Wait("opt_auto_login").selected)
        ui.Click("opt_auto_login");
    Authorise(kWeChat, Answer::Agree);
    client->WaitLoggedIn();

    // Linked before the next start, so that it watches the first run's browser and not the one
    // that may follow in the same profile.
    const auto browser = WatchBrowser();
    StartClient();
    EXPECT_EQ(simulator.WaitForRequest("/checkLogin")["thirdType"], "1");
    client->WaitLoggedIn();
    EXPECT_TRUE(Ends(browser));

    // Armed before the start, because the automatic login goes out without a click.
    simulator.FailNext("/tsr/oauth/post/checkLogin", 1102020, "自动登录已失效");
    StartClient();
    ConfirmBox("自动登录已失效！");
}

TEST_F(OutsideLogin, AFurtherAccountIsAddedWhileAnotherClientHasTheFirstProfile) {
    const std::string first = base::ProgramFolder() + "tempCef\\CefLocalStorage";
    base::EnsureFolder(first);
    // Share mode 0 makes every other attempt to open the lock file fail while this handle lives,
    // which is until the test ends. OPEN_ALWAYS creates the file if needed, but not its folder,
    // hence the call above.
    const base::UniqueHandle claim = base::AdoptFile(
        CreateFileW(U2W(first + "\\host.lock").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
    StartClient();
    client->SubmitLogin("other", "other1234");
    client->WaitLoggedIn();

    OpenAccountSwitch();
    ui.InWindow("SwitchAccountUI").Click("btn_add");
    Authorise(kQQ, Answer::Agree);
    ui.WaitText("lab_user_name", "演示用户");
    // With the first profile held, the browser ran in the folder with 2 added to its name.
    EXPECT_TRUE(base::FileExists(first + "2\\DevToolsActivePort"));
}

TEST_F(OutsideLogin, WithoutABrowserOrAnAddressTheUserIsTold) {
    const std::string path = base::ProgramFolder() + base::kSettingsFileName;
    auto settings = *base::ParseSettings(*base::ReadTextFile(path), base::ProgramFolder());
    settings.browserPath = "C:\\no\\browser.exe";
    ASSERT_TRUE(base::WriteFileSafe(path, base::FormatSettings(settings)));
    // Only the next request fails: the first click below meets the refused address, and the second
    // gets past it to the missing browser.
    simulator.FailNext("/tsr/oauth/get/pcThirdUrl", 1102099, "暂不支持");
    StartClient();

    ui.Click(kQQ.button);
    ConfirmBox("暂不支持");
    ui.Click(kQQ.button);
    ui.Wait("text=未找到浏览器");
    ui.SaveShot("no-browser");
    ui.InWindow(kQQ.window).Click("btn_close");
    // Logging in with a password still works after both failures.
    client->SubmitLogin("demo", "demo1234");
    client->WaitLoggedIn();
}

TEST_F(OutsideLogin, WithoutTheLibraryTheClientRunsAndReportsIt) {
    // Must come before the start, so that the client never finds the library.
    ASSERT_TRUE(base::RemoveFile(base::ProgramFolder() + "cefBridge.dll"));
    StartClient();
    ui.Click(kBaidu.button);
    ui.Wait("text=网页组件缺失");
    EXPECT_TRUE(test::WaitFor([this] {
        return base::WriteJson(simulator.Get("/sim/requests")).find("startup_failed") != std::string::npos;
    }));
}

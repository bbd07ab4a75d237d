/*
 * Drives the running client through its service windows: granting a device, diagnosing the
 * network, testing connections, reporting logs and opening customer service. The tests act on
 * windows through ui and judge the result twice, by what a window shows and by which requests
 * reached the simulator. Overrides, knobs and config set on the simulator make an answer late,
 * refused or absent. Counts of requests or opened links are taken before the step under test,
 * because logging in already causes some, and a later count is compared with them.
 */
#include "LoginPageTest.h"
#include "base/AppSettings.h"
#include "base/Files.h"
#include "support/HostFiles.h"

#include <chrono>
#include <ctime>
#include <regex>

namespace {

using driver::Target;

class ServiceWindows : public LoginPageTest {
protected:
    void OpenDeviceMenuItem(const std::string& padCode, const std::string& item) const {
        ui.RightClick(Target("tile").Having("text=" + padCode));
        ui.InWindow("PopDevMenuUI").Click(item);
    }

    // Waits for the customer service button before handing the menu back, so that a caller who
    // finds another button absent knows that the menu itself had already appeared.
    driver::Driver OpenContactMenu() const {
        ui.Click("btn_contactus");
        const driver::Driver menu = ui.InWindow("ContactUsUI");
        menu.Wait("btn_kefu");
        return menu;
    }

    // Looks for a part of the text, as the log boxes go on collecting lines and the awaited one is
    // rarely the whole content.
    static void WaitForText(const driver::Driver& window, const std::string& box, const std::string& part) {
        window.WaitUntil(box, "to hold " + part,
                         [&](const driver::Control& control) { return control.text.find(part) != std::string::npos; });
    }

    // The service's test base, and a port of the loopback where nothing listens. The client reads them as it starts.
    static void SetTestHosts() {
        // A missing file counts as "{}" and an unreadable one as default settings, so the hosts
        // can be written in either case, while the other values of a readable file are kept. A
        // failed assertion leaves this function only, not the calling test.
        const std::string path = base::ProgramFolder() + base::kSettingsFileName;
        base::Settings settings = base::ParseSettings(base::ReadTextFile(path).value_or("{}"), base::ProgramFolder())
                                      .value_or(base::Settings());
        // One host that answers and one that refuses let a single run of the diagnosis show both
        // its success and its failure lines.
        settings.netTestHosts = {settings.environments[std::to_string(settings.environment)].test,
                                 "http://127.0.0.1:9"};
        ASSERT_TRUE(base::WriteFileSafe(path, base::FormatSettings(settings)));
    }
};

class WithoutDevices : public test::ClientTest {
protected:
    WithoutDevices() : ClientTest(0) {}
};

// "YYYY-MM-DD HH:MM:SS" on the service's clock, UTC+8, worked out apart from the client's own formatting.
std::string ServiceDate(std::chrono::system_clock::time_point when) {
    // Adding eight hours first and then formatting as UTC gives the UTC+8 wall clock whatever zone
    // the test machine is in: 20:00:00 UTC on the 1st becomes 04:00:00 on the 2nd.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when + std::chrono::hours(8));
    std::tm parts{};
    gmtime_s(&parts, &seconds);
    char text[32] = {};
    // Fixed widths with leading zeros, largest unit first, make the order of two such strings the
    // order of their times, which the grant test uses to compare them as text.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

void WaitForNothing(const driver::Driver& check) {
    check.WaitUntil("edit_network_log", "to say there are no devices", [](const driver::Control& control) {
        return control.text.find("目前检测到没有云手机...") != std::string::npos;
    });
}

} // namespace

// The user may close a grant window whose grant is out; the device list is read again, whatever the service did.
TEST_F(ServiceWindows, AGrantWindowClosedWhileItsGrantIsOutReloadsTheList) {
    LogInAsDemo();
    OpenDeviceMenuItem("PAD0001", "btn_pad_grant");
    const driver::Driver grant = ui.InWindow("GrantWnd");
    grant.Type("edit_grant_account", "13800000001");
    grant.Type("edit_grant_day", "2");
    grant.Click("opt_agreement_account");
    // Holds one answer for four seconds, which leaves time to confirm the box and close the window
    // with the grant still unanswered.
    simulator.Override("/tsr/pad/post/grantAuthorization", R"({"times": 1, "delayMs": 4000})");
    grant.Click("btn_confirm");
    // Taken before the grant is confirmed, so the lists loaded at login cannot pass for the reload
    // that is expected.
    const size_t listed = simulator.Requests("/allPadList").size();
    ConfirmBox("授权可能会影响您的信息安全,您确定授权吗?");
    grant.Click("btn_close");
    grant.WaitNoWindow();
    // Well before the background's own next look at the list.
    EXPECT_TRUE(
        test::WaitFor([&] { return simulator.Requests("/allPadList").size() > listed; }, std::chrono::seconds(10)));
}

TEST_F(ServiceWindows, ADeviceIsGrantedToAnAccountAndByACodeThatAnotherRedeems) {
    LogInAsDemo();
    ui.Click("btn_header");
    ui.InWindow("PersonalDataUI").Click("btn_grant_management");
    driver::Driver management = ui.InWindow("GrantManagementWnd");
    management.Click("opt_has_granted");
    management.Wait("text=暂无授权记录");
    management.Click("opt_add_grant");
    management.Type("edit_grant_code", "ABCDEFGHIJ");
    // The agreement has not been ticked yet, so the typed code gets no further than a tip.
    ExpectTip([&] { management.Click("btn_confirm"); }, "请先阅读《Tessarune授权协议》");
    management.Click("btn_close");
    management.WaitNoWindow();

    OpenDeviceMenuItem("PAD0001", "btn_pad_grant");
    driver::Driver grant = ui.InWindow("GrantWnd");
    grant.Type("edit_grant_account", "13800000001");
    grant.Type("edit_grant_day", "0");
    grant.Click("opt_agreement_account");
    ExpectTip([&] { grant.Click("btn_confirm"); }, "授权天数不能等于0！");
    // The agreement stays ticked after the refusal, so correcting the days from 0 to 2 is enough
    // for the next attempt.
    grant.Type("edit_grant_day", "2");
    grant.Click("btn_confirm");
    ConfirmBox("授权可能会影响您的信息安全,您确定授权吗?");
    grant.WaitText("label_grant_mode", "指定账号授权");
    grant.Click("btn_cancel_grant");
    ConfirmBox("取消后被授权方将无法控制此云手机，是否确定取消授权?");
    ConfirmBox("取消授权成功");
    grant.WaitNoWindow();

    OpenDeviceMenuItem("PAD0001", "btn_pad_grant");
    // The driver made for the first grant window serves for the reopened one as well, since it
    // names the window and does not hold on to a handle.
    grant.Click("combo_grant_type");
    ui.Click("text=授权码授权");
    grant.Wait("vlay_warm_prompt");
    grant.Type("edit_grant_day", "2");
    grant.Click("opt_agreement_account");
    // The code is made somewhere between this moment and the one taken after the answer. A second
    // of slack on both sides absorbs the rounding to whole seconds in the displayed date.
    const auto asked = std::chrono::system_clock::now() - std::chrono::seconds(1);
    // The handle is fetched before the click, because the check below asks Windows directly
    // whether this window is enabled while the box stands.
    const HWND grantWindow = grant.Wait("btn_confirm").window;
    grant.Click("btn_confirm");
    // The grant window takes no second click while it asks.
    ui.InWindow("MsgBox").Wait("text=授权可能会影响您的信息安全,您确定授权吗?");
    EXPECT_TRUE(test::WaitFor([&] { return !IsWindowEnabled(grantWindow); }));
    ConfirmBox("授权可能会影响您的信息安全,您确定授权吗?");
    grant.WaitText("label_grant_mode", "授权码授权");
    const auto answered = std::chrono::system_clock::now() + std::chrono::seconds(1);
    // The button's own text is the code, which the other account types further down.
    const std::string code = grant.Wait("btn_grant_code").text;
    ASSERT_GE(code.size(), 10u);
    ExpectTip([&] { grant.Click("btn_grant_code"); }, "复制成功");
    ui.SaveShot("grant-by-code");
    grant.Click("btn_close_page");

    // A fresh client for the second account, which redeems the code that the first one has just
    // made.
    StartClient();
    client->SubmitLogin("other", "other1234");
    client->WaitLoggedIn();
    // It also holds for a login, which must come first.
    simulator.ChangeAccount("other", R"({"needPictureCode": true})");
    ui.Click("btn_header");
    ui.InWindow("PersonalDataUI").Click("btn_grant_management");
    management = ui.InWindow("GrantManagementWnd");
    management.Type("edit_grant_code", code);
    management.Click("opt_agreement_account");
    management.Click("btn_confirm");
    ConfirmBox("授权可能会影响您的信息安全,您确定授权吗?");
    ConfirmBox("请输入图形验证码");
    // With the picture code asked for but its field still empty, confirming gives a tip and no
    // question box.
    ExpectTip([&] { management.Click("btn_confirm"); }, "请先输入验证码");
    CopyPictureCode("btn_image_verify", "edit_image_code");
    // The list is asked for again as soon as the code is taken, while its box stands.
    const size_t listed = simulator.Requests("/allPadList").size();
    management.Click("btn_confirm");
    ConfirmBox("授权可能会影响您的信息安全,您确定授权吗?");
    ConfirmBox("授权成功");
    simulator.WaitForRequest("/allPadList", listed + 1);
    management.Click("opt_be_granted");
    management.Wait("text=授权码授权");
    // Two days from the code's making.
    const std::string until = management.Wait("label_left_time").text;
    // Text comparison suffices here, as both sides have the same fixed-width form. The end must
    // lie 48 hours after some moment between the two that were noted.
    EXPECT_GE(until, ServiceDate(asked + std::chrono::hours(48)));
    EXPECT_LE(until, ServiceDate(answered + std::chrono::hours(48)));
}

TEST_F(ServiceWindows, TheDiagnosisReportsEachStepAndEndsWhenClosed) {
    SetTestHosts();
    LogInAsDemo();
    OpenDeviceMenuItem("PAD0001", "btn_net_test");
    driver::Driver detect = ui.InWindow("DetectUI");
    detect.Click("btn_detect");
    WaitForText(detect, "content_edit", "测试完成.");
    // Read only after the closing line has appeared, so the checks below see the whole report.
    const std::string report = detect.Wait("content_edit").text;
    EXPECT_THAT(report, testing::HasSubstr("已发送 = 4 , 已接受 = 4 , 丢失 = 0 (0%失败率)"));
    EXPECT_THAT(report, testing::HasSubstr("连接成功!"));
    EXPECT_THAT(report, testing::HasSubstr("服务器连接成功!"));
    EXPECT_THAT(report, testing::HasSubstr("连接失败!errorCode:"));
    ui.SaveShot("network-diagnosis");
    detect.Click("close_btn");
    detect.WaitNoWindow();

    // An access that the service holds up is cut short by the close.
    simulator.Override("/runelogin/user/getKey.html", R"({"times": 1, "delayMs": 20000})");
    OpenDeviceMenuItem("PAD0001", "btn_net_test");
    detect.Click("btn_detect");
    // The access must have begun before the close is clicked, or there would be no held answer to
    // cut short.
    WaitForText(detect, "content_edit", "进行访问测试");
    const auto closing = std::chrono::steady_clock::now();
    detect.Click("close_btn");
    detect.WaitNoWindow();
    // The answer is held for 20 seconds, so a close that waited for it would overrun these five.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(5));
}

TEST_F(ServiceWindows, TheConnectionTestTriesEveryControlEndpoint) {
    LogInAsDemo();
    ui.Click("btn_net_check");
    const driver::Driver check = ui.InWindow("NetworkTestingUI");
    check.Click("btn_network_testing");
    WaitForText(check, "edit_network_log", "全部测试完成 ... ");
    EXPECT_THAT(check.Wait("edit_network_log").text, testing::HasSubstr("(PAD0001) 控制服务连接成功!"));
    check.WaitEnabled("btn_network_testing", false);
    ui.SaveShot("connection-test");
}

TEST_F(ServiceWindows, TheLogReportPutsTodaysLogsUnderTheUsersFolder) {
    // regex_match below demands that the whole key fits: an eight-digit folder, the account's
    // folder, then a file name with one of three prefixes. The doubled backslash leaves an escaped
    // dot for the pattern.
    const std::regex kReportKey("/qx-files/tes-android/log/pc/[0-9]{8}/10001_88010001_[0-9]+/(ts|playWnd|kx)_.+\\.log");
    LogInAsDemo();
    ExpectTip([&] { OpenContactMenu().Click("btn_log"); }, "日志上报成功");
    const Json::Value objects = simulator.Get("/sim/objects");
    // Fatal, because the first object is read below and an empty list would also let the loop pass
    // without checking anything.
    ASSERT_GE(objects.size(), 1u);
    for (const Json::Value& object : objects)
        EXPECT_TRUE(std::regex_match(object["key"].asString(), kReportKey)) << object["key"].asString();
    EXPECT_THAT(objects[0]["key"].asString(), testing::Not(testing::HasSubstr("sessionToken")));
    // A second report straight after the first is turned down with the 30-second notice.
    ExpectTip([&] { OpenContactMenu().Click("btn_log"); }, "日志上报间隔时间较短,请等待30秒");
}

TEST_F(ServiceWindows, CustomerServiceAskedForByTheFormerAccountIsNotOpenedForTheNext) {
    LogInAsDemo();
    const size_t opened = test::OpenedLinks().size();
    // The click sends the request whose answer arrives after the account has changed. Neither a
    // follow-up request nor a new link may come of it.
    SwitchAccountUnderAReply("/tsr/kefu/post/authCode", [&] { OpenContactMenu().Click("btn_kefu"); });
    EXPECT_TRUE(simulator.Requests("/kefu/post/note").empty());
    EXPECT_EQ(test::OpenedLinks().size(), opened);
}

TEST_F(ServiceWindows, AStoreThatRefusesMakesTheReportFail) {
    simulator.SetKnobs(R"({"refusePuts": true})");
    LogInAsDemo();
    ExpectTip([&] { OpenContactMenu().Click("btn_log"); }, "日志上报失败");
}

TEST_F(ServiceWindows, WithoutTheSwitchTheMenuOffersNoLogReport) {
    // Set before the login, so that the menu opened afterwards already reflects the switch.
    simulator.SetConfig(R"({"config_report_log_enable": "0"})");
    LogInAsDemo();
    const driver::Driver menu = OpenContactMenu();
    EXPECT_FALSE(menu.Has("btn_log"));
    ui.SaveShot("contact-menu");
}

TEST_F(WithoutDevices, TheConnectionTestSaysThatThereIsNothingToTry) {
    LogInAsDemo();
    ui.Click("btn_net_check");
    const driver::Driver check = ui.InWindow("NetworkTestingUI");
    check.Click("btn_network_testing");
    WaitForNothing(check);
}

/*
 * Drives the client against the simulator through lost sessions, maintenance, a change of account
 * and a restart. Each test logs in and waits for the login to settle. Those about failing replies
 * then arm a failure for the next matching request, set off a refresh and check which box and page
 * follow. The order matters, since a failure armed earlier could be spent on the login's own
 * requests.
 */
#include "e2e/ClientTest.h"

namespace {

class MainWindow : public test::ClientTest {
protected:
    void LogInAndSettle() {
        LogInAsDemo();
        WaitForTheUsersName();
        simulator.WaitForRequest("/goodsList");
    }

    // Four requests, without waiting for their minute.
    void RefreshUser() const { PostMessageW(client->WaitForPage(), WM_TIMER, kUserTimer, 0); }

    // In screen coordinates. An array, unlike RECT, compares with == and can be printed by gtest.
    std::array<LONG, 4> Place() const {
        RECT rect{};
        GetWindowRect(client->WaitForPage(), &rect);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
};

TEST_F(MainWindow, ManyExpiredRepliesGiveOneBoxAndTheLoginPage) {
    LogInAndSettle();
    for (const char* path : {"/tsr/user/post/findUser", "/tsr/assets/post/findUserAssets"})
        simulator.FailNext(path, -9999, "登录已过期");
    RefreshUser();
    // The login asks for this once as well, so the second request belongs to the refresh.
    simulator.WaitForRequest("/findSigninTask", 2);
    ui.WaitCount("text=登录已过期", 1);
    ConfirmBox("登录已过期");

    ui.Wait("tab_login_type");
    // A second box would stand in the way.
    client->SubmitLogin("demo", "demo1234");
    ui.WaitText("lab_user_name", "演示用户");
}

TEST_F(MainWindow, ASessionLostDuringARefreshOfTheListGivesOneBox) {
    LogInAndSettle();
    ui.Wait("text=云号：PAD0001");
    // For 1100001 the box shows the client's own text, not the reply's 密码已修改, while for -9999 it
    // shows the message of the reply.
    for (const char* path : {"/allPadList", "/findPadStatisticInfoNew", "/padCount"})
        simulator.FailNext(std::string("/tsr/pad/post") + path, 1100001, "密码已修改");
    ui.Click("refresh_padlist_btn");
    // Bound to the handle of the box with this text, so that the later wait is for this very box
    // to close.
    const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=账号密码已失效，请重新登录").window);

    // Another loss of the session, told while the box is open, joins it.
    simulator.FailNext("/tsr/user/post/findUser", -9999, "登录已过期");
    RefreshUser();
    simulator.WaitForRequest("/findSigninTask", 2);
    ui.SaveShot("session-lost");
    EXPECT_EQ(ui.FindAll("yes_button").size(), 1u);
    box.Click("yes_button");
    box.WaitNoWindow();

    ui.Wait("tab_login_type");
    EXPECT_FALSE(ui.Has("yes_button"));
    client->SubmitLogin("demo", "demo1234");
    ui.WaitText("lab_user_name", "演示用户");
}

TEST_F(MainWindow, ARevokedSessionEndsButMaintenanceOnlyTells) {
    LogInAndSettle();
    // The reply carries no message, so the box's text is the client's own.
    simulator.FailNext("/tsr/user/post/findUser", -8888, "");
    RefreshUser();
    ConfirmBox("当前服务器维护, 请稍后再试!");
    ui.Wait("tab_main");

    simulator.FailNext("/tsr/user/post/findUser", 1100001, "密码已修改");
    RefreshUser();
    ConfirmBox("账号密码已失效，请重新登录");
    ui.Wait("tab_login_type");
}

TEST_F(MainWindow, TheNextAccountSeesNothingOfTheFormer) {
    simulator.SetKnobs(R"({"signin": {"signinState": "0"}})");
    simulator.ChangeAccount("other", R"({"nickName": ""})");
    LogInAndSettle();
    ui.Wait("btn_sign_tip");
    ui.Wait("text=云号：PAD0001");
    ui.SaveShot("main-window");
    // Taken back before the other account logs in, so that a tip seen then could only be left over
    // from the first.
    simulator.SetKnobs(R"({"signin": null})");

    ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    ui.Wait("tab_login_type");
    client->SubmitLogin("other", "other1234");
    ui.WaitText("lab_user_name", "13800000001");
    // The checks below look once, without waiting, so the second login must have got this far
    // first.
    simulator.WaitForRequest("/goodsList", 2);

    EXPECT_FALSE(ui.Has("btn_sign_tip"));
    for (const driver::Control& control : ui.FindAll("kind=Label"))
        EXPECT_THAT(control.text, testing::Not(testing::AnyOf(testing::HasSubstr("演示"), testing::HasSubstr("PAD0"))));
}

TEST_F(MainWindow, ComesBackWhereItWasBeforeItWasMaximised) {
    LogInAndSettle();
    const HWND window = client->WaitForPage();
    // These are edges, while MoveWindow takes a size: 1120 - 120 = 1000 wide and 730 - 90 = 640
    // high.
    const std::array<LONG, 4> place{120, 90, 1120, 730};
    MoveWindow(window, place[0], place[1], place[2] - place[0], place[3] - place[1], TRUE);
    ASSERT_TRUE(test::WaitFor([&] { return Place() == place; }));

    ui.DoubleClick("lab_page_title");
    // The restore tip proves that the window is maximised when it closes.
    ui.Wait("tip=还原");
    ui.Click("btn_close");
    EXPECT_EQ(client->WaitForExit(), 0u);

    LogInAsDemo();
    EXPECT_TRUE(test::WaitFor([&] { return Place() == place; })) << testing::PrintToString(Place());
}

} // namespace

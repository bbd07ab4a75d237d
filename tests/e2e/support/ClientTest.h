// The fixture of tests that drive the real client against the simulator. Link test_client.
//
//     TEST_F(Login, WrongPasswordIsTold) {
//         simulator.FailNext(...);
//         StartClient();
//         const driver::Sighting tip(ui.InWindow("MsgTip"), "text=...");
//         ui.Click("btn_login");
//         tip.Wait();
//     }
#pragma once

#include "e2e/Client.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <functional>

namespace test {

class ClientTest : public testing::Test {
protected:
    // Tiles get screenshots: encoding their previews would cost the simulator more than all the rest of a test.
    explicit ClientTest(int devices = 12) : simulator(devices) {
        ForgetTheClientsRegistry();
        simulator.SetKnobs(R"({"previews": false})");
    }

    // Returns at once, since every step of `ui` waits. A client that still runs is killed first.
    void StartClient() {
        client.emplace();
        ui = client->Ui();
    }

    // Starts the client and returns once its main window shows.
    void LogInAsDemo() {
        StartClient();
        client->SubmitLogin("demo", "demo1234");
        client->WaitLoggedIn();
    }

    // Returns once the header names the demo user as the service does. Until then it shows the name of the login,
    // and the buttons beside the name move when it changes: a click aimed just before would meet another button.
    void WaitForTheUsersName() const { ui.WaitText("lab_user_name", "演示用户"); }

    // Opens the account menu's window of known accounts, over the main window.
    void OpenAccountSwitch() const {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click("btn_switch_account");
    }

    // The login form for a further account, from the window of known accounts, with these credentials typed in; its
    // button is left to the caller. `answerFirst` answers what the client asks before it leaves the account, such as
    // whether to close the play windows.
    driver::Driver FillFurtherAccount(const std::string& account, const std::string& password,
                                      const std::function<void()>& answerFirst = {}) const {
        OpenAccountSwitch();
        ui.InWindow("SwitchAccountUI").Click("btn_add");
        if (answerFirst)
            answerFirst();
        const driver::Driver login = ui.InWindow("SwithLoginUI");
        login.Type("edit_account", account);
        login.Type("edit_pwd", password);
        return login;
    }

    // Logs in as a further account from the main window, and returns once the header names its user.
    void SwitchToFurtherAccount(const std::string& account, const std::string& password, const std::string& userName,
                                const std::function<void()>& answerFirst = {}) const {
        FillFurtherAccount(account, password, answerFirst).Click("btn_login");
        ui.WaitText("lab_user_name", userName);
    }

    // Holds the replies of `path` while `ask` sends one, and lets them go once the account "other" has logged in from
    // the main window, before the switch has asked for its user; returns when the header names that user.
    void SwitchAccountUnderAReply(const std::string& path, const std::function<void()>& ask) const {
        simulator.Override(path, R"({"hold": true, "delayMs": 60000, "times": -1})");
        const size_t asked = simulator.Requests(path).size();
        ask();
        ASSERT_TRUE(WaitFor([&] { return simulator.Requests(path).size() > asked; })) << path << " was not asked for";
        const size_t logins = simulator.Requests("/checkLogin").size();
        FillFurtherAccount("other", "other1234").Click("btn_login");
        ASSERT_TRUE(WaitFor([&] { return simulator.Requests("/checkLogin").size() > logins; }));
        simulator.Override(path, R"({"times": 0})");
        ui.WaitText("lab_user_name", "另一位用户");
    }

    // Ends the session from the service's side: the main window's next look at the user hears that the password has
    // changed, and the box that tells so is confirmed.
    void EndTheSession() const {
        simulator.FailNext("/tsr/user/post/findUser", 1100001, "密码已修改");
        PostMessageW(client->WaitForPage(), WM_TIMER, kUserTimer, 0);
        ConfirmBox("账号密码已失效，请重新登录");
    }

    // As EndTheSession, but the service no longer knows the session, which the main window hears in the reply itself.
    void ExpireTheSession() const {
        simulator.FailNext("/tsr/user/post/findUser", -9999, "登录状态已失效，请重新登录");
        PostMessageW(client->WaitForPage(), WM_TIMER, kUserTimer, 0);
        ConfirmBox("登录状态已失效，请重新登录");
    }

    // Waits for the client's message box with that text, and confirms it.
    void ConfirmBox(const std::string& text) const {
        const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=" + text).window);
        box.Click("yes_button");
        box.WaitNoWindow();
    }

    // The account tab of the login page, and how many saved accounts its list offers.
    size_t OfferedAccounts() const {
        client->ShowAccountForm();
        // The list's button shows only when there is something to list.
        if (!ui.Has("opt_comb_account"))
            return 0;
        const driver::Driver list = ui.InWindow("LoginCombUI");
        ui.Click("opt_comb_account");
        // The button shows only for a list that has a row, and the rows are all made before the list shows.
        list.Wait("Label_UserName");
        const size_t count = list.FindAll("Label_UserName").size();
        ui.Click("opt_comb_account");
        list.WaitNoWindow();
        return count;
    }

    // The parameters of each statistic with that keyword that reached the service, in the order of their arrival.
    std::vector<Json::Value> Stats(const std::string& keyword) const {
        std::vector<Json::Value> found;
        for (const Json::Value& report : simulator.Requests("/report/events")) {
            for (const Json::Value& event : report["events"]) {
                if (event["type"].asString() == "STAT_INFO" && event["keyword"].asString() == keyword)
                    found.push_back(event["params"]);
            }
        }
        return found;
    }

    Simulator simulator;
    std::optional<Client> client;
    driver::Driver ui;
    // The main window's timer that looks at the user.
    static constexpr UINT_PTR kUserTimer = 21024;
};

} // namespace test

// The windows that need no main window, in a plain host: the test's thread runs them, and a second one drives them.
#include "AccountTest.h"
#include "account/form/AccountRows.h"
#include "account/machines/DeviceLoginManagerUI.h"
#include "account/switching/SwitchAccountUI.h"
#include "account/switching/SwithLoginUI.h"
#include "base/HttpClient.h"
#include "base/MessagePayload.h"
#include "controls/RegisterControls.h"
#include "driver/Driver.h"
#include "shell/WindowMessages.h"

#include <thread>

namespace {

using driver::Driver;
using testing::ElementsAre;

constexpr char kCheckLogin[] = "/tsr/oauth/post/checkLogin";

class RecordingHost : public ISwitchHost {
public:
    bool ClosePlayWindows(HWND) override { return !keepsPlaying.exchange(false); }
    bool IsMacroRunning() const override { return macroRuns; }
    bool PrepareSwitchAccount(HWND) override {
        calls.push_back("prepare");
        return true;
    }
    void ResumeAccount() override { calls.push_back("resume"); }
    void ReloadForNewAccount() override { calls.push_back("reload"); }

    // For one question.
    std::atomic<bool> keepsPlaying = false;
    std::atomic<bool> macroRuns = false;
    std::vector<std::string> calls;
};

// Stands for the provider's window, which the user has let through at once.
class GrantingOutside final : public IOutsideLogin {
public:
    explicit GrantingOutside(std::string captured) : m_captured(std::move(captured)) {}

    void Authorise(HWND loginWindow, LoginKind kind) override {
        base::PostOwned(loginWindow, WM_PC_THIRD_LOGIN_RESULT,
                        std::make_unique<OutsideAnswer>(OutsideAnswer{kind, m_captured}));
    }

private:
    const std::string m_captured;
};

class AccountWindows : public AccountTest {
protected:
    AccountWindows() {
        RegisterControls();
        RegisterAccountControls();
    }

    // The script must end with the window closed.
    void Drive(widgets::LayoutWindow& window, const std::function<void()>& script) {
        const std::jthread user([&, uiThread = GetCurrentThreadId()] {
            try {
                script();
                ui.WaitNoWindow();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
                PostThreadMessageW(uiThread, WM_QUIT, 0, 0);
            }
        });
        window.DoModal();
    }

    void DriveSwitch(const std::function<void()>& script) {
        SwitchAccountUI window(nullptr, m_host);
        Drive(window, script);
    }

    void AnswerBox(const std::string& text, const char* button = "yes_button") const {
        const Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=" + text).window);
        box.Click(button);
        box.WaitNoWindow();
    }

    // "other" has an id that needs more than 32 bits, the low ones being those of "demo", who is logged in.
    void LogInBoth() {
        m_sim.ChangeAccount("other", R"({"userId": 4294977297})");
        ASSERT_EQ(LogIn("other", "other1234"), LoginOutcome::LoggedIn);
        ASSERT_EQ(LogIn("demo", "demo1234"), LoginOutcome::LoggedIn);
    }

    // What the service's page gives once WeChat has let the user through.
    std::string WeChatResult() const {
        const std::string page = base::HttpClient().Send({.url = m_sim.Address() + "/oauth/authorize/1"}).body;
        const size_t code = page.find("&code=") + std::strlen("&code=");
        const std::string path = "/oauth/thirdRedirect?type=1&code=" + page.substr(code, page.find('&', code) - code);
        return base::WriteJson(m_sim.Get(path));
    }

    const Driver ui = Driver().InProcess(GetCurrentProcessId());
    RecordingHost m_host;
};

TEST_F(AccountWindows, ASwitchWaitsForPlayWindowsAndMacros) {
    LogInBoth();
    DriveSwitch([&] {
        ui.Click("btn_login");
        AnswerBox("当前已是该账号");
        ui.Click("opt_sel#1");
        m_host.keepsPlaying = m_host.macroRuns = true;
        ui.Click("btn_login");
        ui.Click("btn_login");
        AnswerBox("宏命令正在进行时");
        m_host.macroRuns = false;
        ui.Click("btn_login");
    });
    EXPECT_THAT(m_host.calls, ElementsAre("prepare", "reload"));
    EXPECT_EQ(User().userId, 4294977297);
    EXPECT_EQ(User().account, "other");
    EXPECT_EQ(Accounts().GetLoginAccounts().back().nickName, "另一位用户");
}

TEST_F(AccountWindows, AFailedOrAbandonedSwitchResumesTheFormerUser) {
    LogInBoth();
    m_sim.ChangeAccount("other", R"({"password": "changed123"})");
    DriveSwitch([&] {
        ui.Click("opt_sel#1");
        ui.Click("btn_login");
        AnswerBox("账号或密码错误");
        const Driver login = ui.InWindow("SwithLoginUI");
        login.WaitText("edit_account", "other");
        login.Type("edit_pwd", "lettersonly");
        login.Click("btn_login");
        ui.Wait("text=密码须为8-20位字母和数字组成");
        login.Click("close_btn");
        login.WaitNoWindow();

        m_sim.Override(kCheckLogin, R"({"delayMs": 20000})");
        ui.Click("btn_login");
        ui.InWindow("Animation").WaitWindow();
        ui.Click("btn_close");
    });
    EXPECT_THAT(m_host.calls, ElementsAre("prepare", "resume", "prepare", "resume", "prepare", "resume"));
    EXPECT_EQ(User().userId, 10001);
}

TEST_F(AccountWindows, ClosingTheLoginOnceTheUserHasChangedStillReloads) {
    ASSERT_EQ(LogIn("demo", "demo1234"), LoginOutcome::LoggedIn);
    m_sim.Override("/tsr/user/post/checkBindMobilePhoneRemind", R"({"delayMs": 3000})");
    DriveSwitch([&] {
        const RECT rect = ui.InWindow("SwitchAccountUI").WaitWindow().rect;
        EXPECT_EQ(driver::Height(rect), 338);
        ui.Click("btn_add");
        const Driver login = ui.InWindow("SwithLoginUI");
        login.Type("edit_account", "other");
        login.Type("edit_pwd", "other1234");
        login.SaveShot("switch_login");
        const HWND loginWindow = login.WaitWindow().handle;
        login.Click("btn_login");
        m_sim.WaitForRequest("checkBindMobilePhoneRemind");
        PostMessageW(loginWindow, WM_CLOSE, 0, 0);
    });
    EXPECT_THAT(m_host.calls, ElementsAre("prepare", "reload"));
    EXPECT_EQ(User().nickName, "另一位用户");
}

// The account tab's automatic login is hidden there, so the newest account's choice must not pass to the new one.
TEST_F(AccountWindows, AnOutsideLoginInTheSwitchDialogLeavesTheAutomaticLoginOff) {
    ASSERT_EQ(LogIn({"other", PasswordProof{"other1234"}, SaveChoices{true, true}}), LoginOutcome::LoggedIn);
    GrantingOutside outside(WeChatResult());
    SwithLoginUI login(nullptr, &outside);
    Drive(login, [&] { ui.InWindow("SwithLoginUI").Click("btn_login_weixin"); });
    EXPECT_TRUE(login.IsLoginSucceeded());
    Accounts().Load();
    const std::vector<LocalUserInfo>& saved = Accounts().GetSwitchAccountList(LoginTab::Account);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(std::tuple(saved[0].Account, saved[0].nLoginType, saved[0].AutoLogin),
              std::tuple("10001", LoginKind::WeChat, false));
    EXPECT_EQ(std::tuple(saved[1].Account, saved[1].AutoLogin), std::tuple("other", true));
}

TEST_F(AccountWindows, DeletingAnAccountForgetsItsCredentialToo) {
    LogInBoth();
    DriveSwitch([&] {
        ui.Hover("lab_name#1");
        ui.SaveShot("switch_account");
        ui.Click("btn_del");
        AnswerBox("是否确认删除此账号？");
        ui.WaitCount("lab_name", 1);
        ui.Click("btn_cancer");
    });
    Accounts().Load();
    EXPECT_THAT(Accounts().GetLoginAccounts(), ElementsAre(testing::Field(&AccountSession::userId, 10001)));
    EXPECT_EQ(Accounts().GetSwitchAccountList(LoginTab::Account).size(), 1u);
}

TEST_F(AccountWindows, OnlyAConfirmedAndGrantedDeletionRemovesAMachine) {
    ASSERT_EQ(LogIn("demo", "demo1234"), LoginOutcome::LoggedIn);
    CDeviceLoginManagerUI window(nullptr);
    const auto machines = api::RequestLoginDeviceList(1, 200).Run();
    for (const LoginDeviceInfo& machine : machines.value)
        window.AddDeviceItem(machine);
    m_sim.FailNext("/tsr/user/post/delLoginMachine", 1, "暂时无法删除");
    Drive(window, [&] {
        const Driver question = ui.InWindow("CDeviceLoginMsgboxUI");
        ui.Wait("text=(本机)");
        ui.WaitText("label_device_name#2", "Family Notebook...");
        ui.WaitCount("btn_delete_device", 2);
        ui.SaveShot("machines");
        ui.Click("btn_delete_device");
        question.SaveShot("machine_question");
        PostMessageW(question.WaitWindow().handle, WM_CLOSE, 0, 0);
        question.WaitNoWindow();
        for (const char* answer : {"暂时无法删除", "已删除成功！"}) {
            ui.Click("btn_delete_device");
            question.Click("btn_ok");
            AnswerBox(answer);
        }
        ui.WaitGone("text=办公室电脑");
        ui.Click("btn_close");
    });
    EXPECT_EQ(m_sim.Requests("delLoginMachine").size(), 2u);
    EXPECT_EQ(api::RequestLoginDeviceList(1, 200).Run()->size(), 2u);
}

} // namespace

// The soak's actions on the login page and in an account: the logins by password, by SMS and through a provider's
// page in the browser, the logout, and the switch of account through the header.
#include "soak/Soak.h"

#include "driver/Sighting.h"
#include "e2e/Providers.h"
#include "soak/Boxes.h"
#include "soak/Host.h"
#include "soak/PlayWindows.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <tuple>

namespace soak {
namespace {

using namespace std::chrono_literals;
using driver::Target;
using test::kWeChat;

constexpr char kDemoPassword[] = "demo1234";
constexpr char kOtherPassword[] = "other1234";

} // namespace

void Soak::LogInByPassword() {
    Need(OnLoginPage(), "not on the login page");
    const bool demo = Pick(0, 2) != 0;
    m_client->SubmitLogin(demo ? "demo" : "other", demo ? kDemoPassword : kOtherPassword);
    WaitLoggedIn();
    m_account = demo ? "demo" : "other";
}

void Soak::LogInBySms() {
    Need(OnLoginPage(), "not on the login page");
    m_ui.Wait("tab_login_type");
    if (Shows(m_ui, "btn_sms_login"))
        m_ui.Click("btn_sms_login");
    const bool demo = Pick(0, 2) != 0;
    m_ui.Type("edit_phone", demo ? "13800000000" : "13800000001");
    if (m_ui.Wait("btn_get_sms").enabled) {
        const driver::Sighting sent(m_ui.InWindow("MsgTip"), "text=短信发送成功");
        m_ui.Click("btn_get_sms");
        sent.Wait();
    }
    m_ui.Type("edit_sms_code", "123456");
    m_ui.Click("btn_login_by_phone");
    WaitLoggedIn();
    m_account = demo ? "demo" : "other";
}

// Through a provider's consent page in the browser; now and then the browser is killed on the way, and a click on
// the page that says so loads it again.
void Soak::LogInOutside() {
    Need(OnLoginPage(), "not on the login page");
    m_ui.Click(kWeChat.button);
    if (!test::WaitFor([&] { return ShowsConsent(); }))
        throw driver::Failure("the consent page does not show");
    const auto folder = BrowserFolder();
    if (folder && Pick(0, 2) == 0) {
        // The next browser clears the profile that this one wrote.
        TakeWhatTheSimulatorSaw();
        for (const std::string& pid : test::HostProcesses({"--remote-debugging-port", *folder}))
            soak::KillHostProcess(pid);
        m_ui.InWindow(kWeChat.window).SaveShot("soak-browser-killed");
        // A corner, since the page's middle agrees once it is back.
        bool reloaded = false;
        for (int tries = 0; tries < 3 && !reloaded; ++tries) {
            m_ui.Click(Target(kWeChat.page).At(0.1, 0.1));
            reloaded = test::WaitFor([&] { return ShowsConsent(); }, 10s);
        }
        if (!reloaded)
            throw driver::Failure("the consent page does not come back after the browser ended");
    }
    m_ui.Click(driver::PointIn(m_ui.Wait(kWeChat.page).rect));
    m_ui.InWindow(kWeChat.window).WaitNoWindow();
    WaitLoggedIn();
    m_account = "demo";
}

bool Soak::ShowsConsent() const {
    return driver::Screenshot(m_ui.Wait(kWeChat.page).rect).Count(kWeChat.colour) > 5000;
}

void Soak::LogOut() {
    Need(InMainWindow(), "not in the main window");
    m_ui.Click("btn_logout");
    ConfirmBox(m_ui, "是否需要退出当前账号？");
    // The question about transfers under way comes a moment after the logout's own, later on a busy machine.
    if (!test::WaitFor([&] {
            LeaveAccount();
            return OnLoginPage();
        }))
        throw driver::Failure("the login page does not come after a logout");
    m_account.clear();
}

// Transfers under way make the client ask whether to end them; the user agrees.
void Soak::LeaveAccount() {
    for (const std::string& text : ConfirmOpenBoxes(ClientId()))
        Note("told " + text);
    m_transfers.AccountLeft();
}

void Soak::SwitchAccount() {
    Need(InMainWindow() && !m_account.empty(), "not in the main window");
    const bool toOther = m_account == "demo";
    m_ui.Click("btn_header");
    m_ui.InWindow("PersonalDataUI").Click("btn_switch_account");
    const driver::Driver chooser = m_ui.InWindow("SwitchAccountUI");
    chooser.Wait("btn_login");
    const std::string id = toOther ? "ID: 88010002" : "ID: 88010001";
    if (Shows(chooser, "text=" + id)) {
        chooser.Click("text=" + id);
        chooser.Click("btn_login");
        CloseAllIfAsked(m_ui);
    } else {
        chooser.Click("btn_add");
        CloseAllIfAsked(m_ui);
        const driver::Driver login = m_ui.InWindow("SwithLoginUI");
        // Transfers under way make the client ask first. The window opens on the tab that was used last.
        std::ignore = test::WaitFor([&] {
            LeaveAccount();
            return login.Has("tab_login_type");
        });
        login.Wait("tab_login_type");
        if (Shows(login, "btn_pwd_login"))
            login.Click("btn_pwd_login");
        login.Type("edit_account", toOther ? "other" : "demo");
        login.Type("edit_pwd", toOther ? kOtherPassword : kDemoPassword);
        login.Click("btn_login");
    }
    const Target name = Target("lab_user_name").Having(std::string("text=") + (toOther ? "另一位用户" : "演示用户"));
    if (!test::WaitFor([&] {
            LeaveAccount();
            return m_ui.Has(name);
        }))
        throw driver::Failure("the header does not show the account switched to");
    m_account = toOther ? "other" : "demo";
}

const std::vector<std::string>& Soak::Passwords() {
    static const std::vector<std::string> passwords{kDemoPassword, kOtherPassword};
    return passwords;
}

} // namespace soak

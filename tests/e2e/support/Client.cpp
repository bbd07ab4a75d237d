#include "e2e/Client.h"

#include "base/Files.h"
#include "support/Wait.h"

#include <stdexcept>

namespace test {
namespace {

base::Process Start(const base::ProcessGroup& group) {
    auto process = base::StartProcess(base::ProgramFolder() + "TessarunePlayer.exe", {}, &group);
    if (!process)
        throw std::runtime_error("TessarunePlayer.exe does not start");
    return std::move(*process);
}

} // namespace

void ForgetTheClientsRegistry() {
    RegDeleteTreeW(HKEY_CURRENT_USER, LR"(Software\TessarunePro)");
    HKEY run = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)", 0, KEY_SET_VALUE, &run) ==
        ERROR_SUCCESS) {
        RegDeleteValueW(run, L"TessarunePro");
        RegCloseKey(run);
    }
}

Client::Client() : m_process(Start(m_group)) {}

Client::~Client() {
    m_process.Kill();
    WaitForExit();
}

HWND Client::WaitForPage() const {
    return Ui().InWindow("Tessarune").WaitWindow().handle;
}

void Client::ShowAccountForm() const {
    const driver::Driver ui = Ui();
    ui.Wait("tab_login_type");
    // The tabs can be seen a moment before the controls of the form in them.
    if (!WaitFor([&] { return ui.Has("edit_account") || ui.Has("btn_pwd_login"); }))
        throw std::runtime_error("the login page shows neither of its forms");
    if (!ui.Has("edit_account"))
        ui.Click("btn_pwd_login");
    ui.Wait("edit_account");
}

void Client::SubmitLogin(const std::string& account, const std::string& password) const {
    const driver::Driver ui = Ui();
    ShowAccountForm();
    ui.Type("edit_account", account);
    ui.Type("edit_pwd", password);
    ui.Press("enter");
}

void Client::WaitLoggedIn() const {
    WaitForPage();
    Ui().WaitGone("tab_login_type");
    WaitForPage();
}

std::optional<DWORD> Client::WaitForExit() const {
    return m_process.Wait(kPatience);
}

std::optional<DWORD> Client::Close() const {
    PostMessageW(WaitForPage(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return WaitForExit();
}

std::string Client::DataFolder() {
    return base::ProgramFolder() + "tessarunedata\\";
}

std::string Client::Log() {
    const std::string folder = DataFolder() + "Logs\\";
    std::string text;
    for (const std::string& name : base::ListFiles(folder)) {
        if (name.starts_with("ts_"))
            text += base::ReadTextFile(folder + name).value_or("");
    }
    return text;
}

} // namespace test

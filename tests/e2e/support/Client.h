// One run of TessarunePlayer.exe from the test's program folder, whose data a later run finds again.
// The client and all that it starts end with this object.
#pragma once

#include "base/Process.h"
#include "driver/Driver.h"

namespace test {

// Removes what an earlier test on this desktop left of the client in the user's registry (hot keys, the autostart
// value), which a desktop keeps from one test to the next.
void ForgetTheClientsRegistry();

class Client {
public:
    // Returns at once. Throws std::runtime_error when the program does not start.
    Client();
    ~Client();

    const base::Process& Process() const { return m_process; }
    // Sees the client's windows only.
    driver::Driver Ui() const { return driver::Driver().InProcess(m_process.Id()); }

    // The window of the current page, once it shows.
    HWND WaitForPage() const;
    // Types into the login page, whichever tab it shows, and presses its button.
    void SubmitLogin(const std::string& account, const std::string& password) const;
    // Shows the login page's form of account and password, whichever form the page opened on.
    void ShowAccountForm() const;
    // Until the main window has taken the login page's place.
    void WaitLoggedIn() const;
    // The exit code; nothing when the client does not end.
    std::optional<DWORD> WaitForExit() const;
    // Closes the page as Alt+F4 does, and waits likewise.
    std::optional<DWORD> Close() const;

    // Ends in a backslash.
    static std::string DataFolder();
    // Of all runs so far.
    static std::string Log();

private:
    base::ProcessGroup m_group;
    base::Process m_process;
};

} // namespace test

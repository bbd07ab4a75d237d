// What a switch of accounts needs of the main window and of the play windows. UI thread.
#pragma once

#include <windows.h>

class ISwitchHost {
public:
    // Asks first when there are any. False when the user keeps them.
    virtual bool ClosePlayWindows(HWND owner) = 0;
    virtual bool IsMacroRunning() const = 0;

    // Pauses the present account's background work, shows the device page and keeps the account's windows, all but
    // `switching` and its own, from taking input. False when some of the work must go on. One of the two calls below
    // follows each success.
    virtual bool PrepareSwitchAccount(HWND switching) = 0;
    virtual void ResumeAccount() = 0;
    virtual void ReloadForNewAccount() = 0;

protected:
    ~ISwitchHost() = default;
};

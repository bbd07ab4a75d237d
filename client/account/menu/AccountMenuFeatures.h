// The windows that the account menu's rows open, as the program hands them out. A row whose opener is empty shows
// as disabled. UI thread.
#pragma once

#include "base/Singleton.h"

#include <windows.h>

#include <functional>

struct AccountMenuFeatures : vokt::singleton<AccountMenuFeatures> {
    using Opener = std::function<void(HWND owner)>;

    Opener wallet;
    Opener renewal;
    Opener giftPack;
    Opener redBeans;
    Opener orders;
    Opener activation;
    Opener grants;
    Opener switchAccount;
    // `signNow` for the sign-in button, which signs in as the window opens.
    std::function<void(HWND owner, bool signNow)> level;
};

// The commerce windows that other features open, each run modally over its owner and gone when it returns.
// UI thread.
#pragma once

#include <windows.h>

namespace commerce {

// The wallet: topping up and the wallet's movements.
void OpenWallet(HWND owner);
// The devices' auto-renewal contracts; the device list is loaded anew after a change.
void OpenAutoRenewal(HWND owner);

} // namespace commerce

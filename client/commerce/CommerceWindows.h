// The commerce windows that other features open, each run modally over its owner and gone when it returns.
// UI thread.
#pragma once

#include <windows.h>

namespace commerce {

// The wallet: topping up and the wallet's movements.
void OpenWallet(HWND owner);

} // namespace commerce

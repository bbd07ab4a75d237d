// The commerce windows that other features open, each run modally over its owner and gone when it returns.
// UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace commerce {

// The wallet: topping up and the wallet's movements.
void ShowWallet(HWND owner);
// The devices' auto-renewal contracts; the device list is loaded anew after a change.
void ShowAutoRenewal(HWND owner);

// Gifts, red beans and the member level, opened over the main window.
// The gift pack; its "去激活" shows the main window's activation-code page.
void ShowGiftPack(HWND mainWindow);
void ShowRedBeanRecords(HWND mainWindow);
// `signNow`: signs in as the window opens.
void ShowLevel(HWND mainWindow, bool signNow);
// Red beans for days of the device's time.
void ShowRedBeanExchange(HWND mainWindow, const std::string& padCode);

} // namespace commerce

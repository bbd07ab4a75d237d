// The modal windows of commerce that other features open, each run to its end. UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace commerce {

// Gifts, red beans and the member level, opened over the main window.
// The gift pack; its "去激活" shows the main window's activation-code page.
void ShowGiftPack(HWND mainWindow);
void ShowRedBeanRecords(HWND mainWindow);
// `signNow`: signs in as the window opens.
void ShowLevel(HWND mainWindow, bool signNow);
// Red beans for days of the device's time.
void ShowRedBeanExchange(HWND mainWindow, const std::string& padCode);

} // namespace commerce

// Asks whether customer service can take the user now, and says in boxes why not. UI thread; nothing here waits.
#pragma once

#include <windows.h>

#include <functional>

// `done` learns whether the customer-service page may be opened. It does not run once the window has ended.
void CheckKefuOnline(HWND window, std::function<void(bool online)> done);

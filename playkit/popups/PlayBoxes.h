// The play library's message boxes and toasts. UI thread only. The owner may be null, and may end while a box is open.
#pragma once

#include <string>

#include <windows.h>

namespace playkit {

// Modal, with one button. An empty text shows nothing.
void ShowPlayMsgBox(HWND owner, const std::string& text);

// Modal, with a confirm and a cancel button. True when confirmed.
[[nodiscard]] bool AskPlayMsgBox(HWND owner, const std::string& text, const std::string& title = {});
// The same, for what cannot be undone: its confirm button warns.
[[nodiscard]] bool AskBeforeLoss(HWND owner, const std::string& text, const std::string& title);

// Centred over the owner for two seconds. Returns at once.
void ShowToast(HWND owner, const std::string& text);

} // namespace playkit

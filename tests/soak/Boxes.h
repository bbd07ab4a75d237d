// The message boxes of the client and of its viewers, found and confirmed as a user who has read them. The soak's
// thread.
#pragma once

#include "driver/Driver.h"

#include <windows.h>

#include <string>
#include <vector>

namespace soak {

// A message box of the client or of a viewer that is open.
struct OpenBox {
    HWND window;
    // With the title of the window that it is over.
    std::string text;
};

// Those of the client whose process is `client`, and of its viewers, frontmost first.
std::vector<OpenBox> OpenBoxes(DWORD client);
// Confirms every box that is open; returns their texts.
std::vector<std::string> ConfirmOpenBoxes(DWORD client);
// Waits for the box with that text among the windows that `ui` sees, and confirms it.
void ConfirmBox(const driver::Driver& ui, const std::string& text);

} // namespace soak

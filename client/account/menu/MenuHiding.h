// How the account centre's menus go away: when they lose the focus, and in place of closing, since their owner keeps
// them for its whole life. UI thread.
#pragma once

#include <windows.h>

enum class MenuMessage { Other, Hides, HidesInstead };

// What a menu does with the message: nothing, hide and go on, or hide in place of the usual handling.
inline MenuMessage ClassifyMenuMessage(UINT message, WPARAM wParam) {
    // Only a loss of the focus: it is shown with the focus.
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
        return MenuMessage::Hides;
    if ((message == WM_SYSKEYDOWN && wParam == VK_F4) ||
        (message == WM_SYSCOMMAND && GET_SC_WPARAM(wParam) == SC_CLOSE))
        return MenuMessage::HidesInstead;
    return MenuMessage::Other;
}

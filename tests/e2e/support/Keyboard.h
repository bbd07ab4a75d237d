// Keys for the small windows that wait for one, such as the markers of key mapping. Link test_client.
#pragma once

#include "driver/Driver.h"
#include "support/Wait.h"

#include <stdexcept>

namespace test {

// Keys go to the window in front, and a window that waits for one asks to be there, which the window manager grants
// in its own time: a key sent before then is lost, and the window goes on waiting. Throws when it never comes.
inline void PressInto(const driver::Driver& window, const char* key) {
    const HWND handle = window.WaitWindow().handle;
    if (!WaitFor([&] { return GetForegroundWindow() == handle; }))
        throw std::runtime_error("waited in vain for the window to have the keyboard");
    window.Press(key);
}

} // namespace test

// What lies between the pointer and a control's window at a point of the screen, and how a driver gets an unrelated
// window out of the way. Any thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace driver {

// Raises the window above the others and asks for it to be in front, without waiting for either.
void BringToFront(HWND window);

// What keeps the pointer from the window at that point, or nothing. An unrelated window is got out of the way; one of
// its own, such as a menu or the waiting animation, has to go by itself.
std::optional<std::string> Uncover(HWND window, POINT point);

} // namespace driver

// The gallery's modal box, from which further ones can be opened. UI thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace gallery {

// The name that was typed; nothing when the box was cancelled. `level` counts the boxes from 1.
std::optional<std::string> AskName(HWND owner, int level);

} // namespace gallery

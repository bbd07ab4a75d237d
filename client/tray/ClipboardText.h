// What of the text on the Windows clipboard the saved clipboard list takes. Plain values, any thread.
#pragma once

#include <string>
#include <string_view>

inline constexpr size_t kMostClipboardBytes = 4096;
// What is read of a text on the clipboard: room for the blanks before it and for what is kept of it.
inline constexpr size_t kMostClipboardCharacters = 64 * 1024;

// Without blanks or line breaks around it, and cut to kMostClipboardBytes on a character boundary.
std::string PrepareClipboardText(std::string_view text);

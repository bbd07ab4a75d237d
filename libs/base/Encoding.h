// Converts between our UTF-8 and the UTF-16 of Win32, whatever the system's code page. Any thread.
#pragma once

#include <string>
#include <string_view>

// Malformed input becomes U+FFFD.
std::wstring U2W(std::string_view text);
std::string W2U(std::wstring_view text);

namespace base {

// The text of a stored file as UTF-8: UTF-16 or UTF-8 by its byte order mark, else UTF-8 when valid, else GBK.
std::string DecodeStoredText(std::string_view bytes);

} // namespace base

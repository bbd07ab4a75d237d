// Bytes as text and back: hexadecimal and Base64. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);
// Takes either case; nothing for an odd length or another character.
std::optional<std::string> FromHex(std::string_view text);

} // namespace base

namespace CommonUtil {

// The standard alphabet with "=" padding, on one line.
std::string Base64Encode(std::string_view bytes);
// Nothing for malformed text, which includes white space and missing padding.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace CommonUtil

// What the user may type as a password or a name. Any thread.
#pragma once

#include <string>
#include <string_view>

// These two look for ASCII only.
bool HasLetter(std::string_view text);
bool HasDigit(std::string_view text);

// 8 to 20 units (see base::TextUnits) with at least one letter and one digit.
bool IsValidPassword(std::string_view text);
// 8 to 20 ASCII letters and digits, and nothing else.
bool IsPasswordPattern(std::string_view text);

namespace CommonUtil {

// False for ASCII and full-width punctuation, which device and group names must not hold.
bool IsNotSpecialChar(char32_t character);

// The beginning of a name that fits 16 units, where U+4E00 to U+9FA5 count 2 and all other characters 1.
std::string LimitEditText(std::string_view text);

} // namespace CommonUtil

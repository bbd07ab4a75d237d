// What the account forms accept. Plain functions; any thread.
#pragma once

#include <string>
#include <string_view>

using TextRule = bool (*)(std::string_view text);

inline constexpr char kPasswordRuleTip[] = "密码错误,密码须为8-20位字母和数字组成!";

// For text that is being typed; each accepts the empty text.
bool IsAccountText(std::string_view text);
bool IsLettersAndDigits(std::string_view text);
// Refuses only a twelfth digit after a leading 1.
bool IsWithinPhoneLength(std::string_view text);

// For finished input.
bool IsFilled(std::string_view text);
// Begins with a 1 and ten more digits.
bool IsPhoneNumber(std::string_view text);
// Letters and digits, of both kinds, 8 to 20 of them.
bool IsPlainPassword(std::string_view text);

// Hides the fourth to seventh character: "138****5678".
std::string MaskPhone(std::string_view phone);

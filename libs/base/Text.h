// Helpers for UTF-8 text that need nothing of the platform. Any thread.
#pragma once

#include <charconv>
#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lets the compiler check a printf format against its arguments.
#define TS_PRINTF_LIKE(formatIndex, firstArgument) [[gnu::format(gnu_printf, formatIndex, firstArgument)]]

namespace base {

TS_PRINTF_LIKE(1, 2) std::string Format(const char* format, ...);
TS_PRINTF_LIKE(1, 0) std::string FormatV(const char* format, va_list arguments);

// The number that the whole text spells; nothing for any other text and for a value that does not fit.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

// These two fold ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view left, std::string_view right);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Unlike util::StringU::Split, cuts at the whole separator and keeps empty pieces.
std::vector<std::string> SplitFields(std::string_view text, std::string_view separator);

// Removes the first character from a non-empty text and returns it. A malformed byte goes alone, as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

bool IsValidUtf8(std::string_view text);

// The longest beginning of at most that many bytes that ends on a character boundary.
std::string_view CutText(std::string_view text, size_t maxBytes);

// The length in which the service states its limits: 1 for an ASCII character, 2 for any other.
size_t TextUnits(std::string_view text);
std::string_view CutTextToUnits(std::string_view text, size_t maxUnits);

} // namespace base

namespace util::StringU {

std::string ReplaceAll(std::string_view text, std::string_view searched, std::string_view replacement);

// Cuts at any of the separator characters and skips empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

// True for the empty text as well.
bool IsDigits(std::string_view text);

} // namespace util::StringU

std::string TrimSpace(std::string_view text);

// Removes the blanks at both ends, then the leading runs of "\r", "\n" and tabs, in that order.
std::string TrimString(std::string_view text);

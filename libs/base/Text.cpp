#include "base/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view DropLeading(std::string_view text, char c) {
    return text.substr(std::min(text.find_first_not_of(c), text.size()));
}

size_t UnitsOf(char32_t character) {
    return character < 0x80 ? 1 : 2;
}

// The length of the well-formed character at the front, or 0.
size_t DecodeCharacter(std::string_view text, char32_t& character) {
    const auto lead = static_cast<unsigned char>(text.front());
    character = lead;
    if (lead < 0x80)
        return 1;

    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    character &= 0x7Fu >> length;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return 0;
        character = character << 6 | (next & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

namespace base {

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatV(const char* format, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);

    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerAscii, LowerAscii);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::vector<std::string> SplitFields(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        fields.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

char32_t TakeCharacter(std::string_view& text) {
    char32_t character = 0;
    const size_t length = DecodeCharacter(text, character);
    text.remove_prefix(std::max<size_t>(length, 1));
    return length ? character : kReplacementCharacter;
}

bool IsValidUtf8(std::string_view text) {
    for (char32_t character = 0; !text.empty();) {
        const size_t length = DecodeCharacter(text, character);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string_view CutText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    while (maxBytes > 0 && (text[maxBytes] & 0xC0) == 0x80)
        --maxBytes;
    return text.substr(0, maxBytes);
}

size_t TextUnits(std::string_view text) {
    size_t units = 0;
    while (!text.empty())
        units += UnitsOf(TakeCharacter(text));
    return units;
}

std::string_view CutTextToUnits(std::string_view text, size_t maxUnits) {
    size_t units = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t kept = text.size() - rest.size();
        units += UnitsOf(TakeCharacter(rest));
        if (units > maxUnits)
            return text.substr(0, kept);
    }
    return text;
}

} // namespace base

namespace util::StringU {

std::string ReplaceAll(std::string_view text, std::string_view searched, std::string_view replacement) {
    return base::Join(base::SplitFields(text, searched), replacement);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t begin = 0; (begin = text.find_first_not_of(separators, begin)) != text.npos;) {
        const size_t end = text.find_first_of(separators, begin);
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end;
    }
    return pieces;
}

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace util::StringU

std::string TrimSpace(std::string_view text) {
    text = DropLeading(text, ' ');
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string TrimString(std::string_view text) {
    const std::string trimmed = TrimSpace(text);
    return std::string(DropLeading(DropLeading(DropLeading(trimmed, '\r'), '\n'), '\t'));
}

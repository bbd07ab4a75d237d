#include "base/OutsideInput.h"

#include "base/Encoding.h"
#include "base/Text.h"

#include <algorithm>

namespace base {
namespace {

// Leaves room for a folder and an extension below MAX_PATH.
constexpr size_t kMaxFileNameBytes = 180;

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Windows opens a device for these names, whatever extension follows.
bool IsDeviceName(std::string_view name) {
    const std::string stem = ToLower(TrimSpace(name.substr(0, name.find('.'))));
    if (stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")))
        return util::StringU::IsDigits(stem.substr(3));
    return stem == "con" || stem == "prn" || stem == "aux" || stem == "nul";
}

} // namespace

std::string SafeFileName(std::string_view text) {
    constexpr std::string_view kReserved = R"(\/<>:*?|")";

    std::string name(CutText(text, kMaxFileNameBytes));
    std::ranges::replace_if(
        name, [&](char c) { return IsControl(c) || kReserved.find(c) != kReserved.npos; }, '_');
    // Windows drops trailing dots and blanks; this also covers "." and "..".
    std::fill(name.begin() + static_cast<std::ptrdiff_t>(name.find_last_not_of(". ") + 1), name.end(), '_');
    return name.empty() || IsDeviceName(name) ? '_' + name : name;
}

std::string QuoteArgument(std::string_view argument) {
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        // Backslashes are special only in front of a quote.
        if (c == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, '\\') + '"';
}

std::string UrlEncode(std::string_view text, UrlPart part) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr std::string_view kPathKeeps = "/:-._~";

    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiAlphanumeric(c) || (part == UrlPart::Path && kPathKeeps.find(c) != kPathKeeps.npos))
            encoded += c;
        else if (c == ' ' && part == UrlPart::Query)
            encoded += '+';
        else
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
    return encoded;
}

std::string EscapeUnicodeString(std::string_view text) {
    constexpr wchar_t kLastByte = 0xFF;
    std::string escaped;
    for (const wchar_t unit : U2W(text)) {
        if (unit < 0x80 && IsAsciiAlphanumeric(static_cast<char>(unit)))
            escaped += static_cast<char>(unit);
        else if (unit > kLastByte)
            escaped += Format("%%u%04X", static_cast<unsigned>(unit));
        else
            escaped += Format("%%%02x", static_cast<unsigned>(unit));
    }
    return escaped;
}

bool IsWebUrl(std::string_view url) {
    if (std::ranges::any_of(url, IsControl))
        return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && EqualsNoCase(url.substr(0, scheme.size()), scheme))
            return std::string_view("/\\?# ").find(url[scheme.size()]) == url.npos;
    }
    return false;
}

} // namespace base

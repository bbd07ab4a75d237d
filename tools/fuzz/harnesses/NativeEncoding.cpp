// Stands in for the Win32 text conversions, which the decoders reach for a device's name and a payment form. It keeps
// the shape of the real ones: UTF-8 widens to UTF-16 units, each malformed sequence as U+FFFD; for stored text the
// byte order marks are taken off, UTF-16 keeps the low byte of each unit, and text that is not UTF-8 passes as it is
// instead of being read as GBK.
#include "base/Encoding.h"

#include <optional>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// The code point that starts at `at`, which moves past it; nothing for a malformed sequence, which it leaves at the
// byte that broke it.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (extra == 0 || lead > 0xF4)
        return std::nullopt;
    char32_t point = lead & (0x3F >> extra);
    for (int taken = 0; taken < extra; ++taken) {
        if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return std::nullopt;
        point = point << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kShortest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return point;
}

} // namespace

std::wstring U2W(std::string_view text) {
    std::wstring wide;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> point = NextCodePoint(text, at);
        if (!point) {
            wide += kReplacement;
        } else if (*point < 0x10000) {
            wide += static_cast<wchar_t>(*point);
        } else {
            wide += static_cast<wchar_t>(0xD800 + ((*point - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((*point - 0x10000) & 0x3FF));
        }
    }
    return wide;
}

namespace base {

std::string DecodeStoredText(std::string_view bytes) {
    constexpr std::string_view kUtf16Mark = "\xFF\xFE";
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf16Mark)) {
        bytes.remove_prefix(kUtf16Mark.size());
        std::string text;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
            text += static_cast<char>(bytes[at] ? bytes[at] : '?');
        return text;
    }
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    return std::string(bytes);
}

} // namespace base

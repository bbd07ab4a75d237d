// The shop's pages' calls into the client, as their argument arrives from the page: a payment handed to the user's
// browser, an advert of the speed-up page, and the test of an argument before it goes into a page's script. A
// payment form must reach the payment page's address escaped, in letters, digits and escapes that give the form back;
// an advert must lead to a known page or a web address; an argument let into a script must be one JSON value whose
// every character outside its strings is JSON's, so that it cannot end the call it is put in.
#include "Check.h"
#include "base/Encoding.h"
#include "base/OutsideInput.h"
#include "commerce/cashier/PageCalls.h"
#include "shell/WindowMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The UTF-16 units of an escaped text, or nothing when it holds more than letters, digits and whole escapes.
std::optional<std::wstring> Unescape(std::string_view escaped) {
    std::wstring units;
    for (std::size_t at = 0; at < escaped.size();) {
        const char c = escaped[at];
        if (IsLetter(c) || IsDigit(c)) {
            units += static_cast<wchar_t>(c);
            ++at;
            continue;
        }
        if (c != '%')
            return std::nullopt;
        const bool wide = at + 1 < escaped.size() && escaped[at + 1] == 'u';
        const std::size_t digits = wide ? 4 : 2, start = at + (wide ? 2 : 1);
        if (start + digits > escaped.size())
            return std::nullopt;
        const std::string_view hex = escaped.substr(start, digits);
        for (const char digit : hex) {
            if (!IsHexDigit(digit))
                return std::nullopt;
        }
        units += static_cast<wchar_t>(std::stoul(std::string(hex), nullptr, 16));
        at = start + digits;
    }
    return units;
}

void CheckPayment(const std::string& argument) {
    const std::string form = shop::ReadPayInfo(argument);
    if (form.empty())
        return;
    const std::optional<std::wstring> units = Unescape(base::EscapeUnicodeString(form));
    FUZZ_CHECK(units && *units == U2W(form));
}

void CheckAdvert(const std::string& argument) {
    const std::optional<shop::AdvertTarget> target = shop::ReadAdvert(argument);
    if (!target)
        return;
    FUZZ_CHECK(target->webLink.empty() || base::IsWebUrl(target->webLink));
    FUZZ_CHECK(target->webLink.empty() || target->message == 0);
    constexpr unsigned kPages[] = {0, WM_PC_GOTO_CASHIER, WM_PC_GOTO_PAD_PAGE, WM_PC_GOTO_SPEED_CASHIER};
    bool known = false;
    for (const unsigned page : kPages)
        known = known || target->message == page;
    FUZZ_CHECK(known);
}

// Outside its strings, a JSON text has blanks, punctuation, numbers and the three words only.
bool StaysJson(std::string_view text) {
    constexpr std::string_view kOutside = " \t\r\n{}[],:-+.0123456789eEtruefalsn";
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (kOutside.find(c) == kOutside.npos) {
            return false;
        }
    }
    return !inString;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string argument(reinterpret_cast<const char*>(data), size);
    CheckPayment(argument);
    CheckAdvert(argument);
    if (shop::IsScriptArgument(argument))
        FUZZ_CHECK(StaysJson(argument));
    return 0;
}

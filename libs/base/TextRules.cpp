#include "base/TextRules.h"

#include "base/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestPassword = 20;
constexpr std::size_t kNameUnits = 16;

// "-" and "_" are not here, so that names can be numbered.
constexpr std::u32string_view kSpecialCharacters = UR"table(`~!@#$%^&*()+=[]{}\|;:'",.<>/?)table"
                                                   U"·～！＠＃￥％…＆（）—＋＝【】｛｝、｜；：‘’“”，。《》？";
static_assert(kSpecialCharacters.size() == 61);

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasPasswordLength(std::string_view text) {
    const std::size_t units = base::TextUnits(text);
    return units >= kShortestPassword && units <= kLongestPassword;
}

} // namespace

bool HasLetter(std::string_view text) {
    return std::ranges::any_of(text, IsLetter);
}

bool HasDigit(std::string_view text) {
    return std::ranges::any_of(text, IsDigit);
}

bool IsValidPassword(std::string_view text) {
    return HasPasswordLength(text) && HasLetter(text) && HasDigit(text);
}

bool IsPasswordPattern(std::string_view text) {
    return HasPasswordLength(text) && std::ranges::all_of(text, [](char c) { return IsLetter(c) || IsDigit(c); });
}

bool CommonUtil::IsNotSpecialChar(char32_t character) {
    return kSpecialCharacters.find(character) == kSpecialCharacters.npos;
}

std::string CommonUtil::LimitEditText(std::string_view text) {
    std::size_t units = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t kept = text.size() - rest.size();
        const char32_t character = base::TakeCharacter(rest);
        units += character >= 0x4E00 && character <= 0x9FA5 ? 2 : 1;
        if (units > kNameUnits)
            return std::string(text.substr(0, kept));
    }
    return std::string(text);
}

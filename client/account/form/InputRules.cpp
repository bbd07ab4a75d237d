#include "account/form/InputRules.h"

#include "base/Text.h"
#include "base/TextRules.h"

#include <algorithm>

namespace {

constexpr size_t kPhoneDigits = 11;

bool IsLetterOrDigit(char character) {
    const std::string_view text(&character, 1);
    return HasLetter(text) || HasDigit(text);
}

bool BeginsLikePhone(std::string_view text, size_t digits) {
    return text.starts_with('1') && text.size() >= digits && util::StringU::IsDigits(text.substr(0, digits));
}

} // namespace

bool IsAccountText(std::string_view text) {
    return std::ranges::all_of(text, [](char character) {
        return IsLetterOrDigit(character) || std::string_view("@._-").find(character) != std::string_view::npos;
    });
}

bool IsLettersAndDigits(std::string_view text) {
    return std::ranges::all_of(text, IsLetterOrDigit);
}

bool IsWithinPhoneLength(std::string_view text) {
    return !BeginsLikePhone(text, kPhoneDigits + 1);
}

bool IsFilled(std::string_view text) {
    return !text.empty();
}

bool IsPhoneNumber(std::string_view text) {
    return BeginsLikePhone(text, kPhoneDigits);
}

bool IsPlainPassword(std::string_view text) {
    return IsPasswordPattern(text) && HasLetter(text) && HasDigit(text);
}

std::string MaskPhone(std::string_view phone) {
    constexpr size_t kShownInFront = 3;
    constexpr std::string_view kMask = "****";
    std::string masked(phone);
    return masked.size() < kShownInFront ? masked : masked.replace(kShownInFront, kMask.size(), kMask);
}

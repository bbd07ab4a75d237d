#include "popups/MaskedText.h"

#include "base/Text.h"

#include <algorithm>

namespace playkit {
namespace {

constexpr char kStar = '*';

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        base::TakeCharacter(text);
    return count;
}

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
    std::string_view rest = text;
    for (; index > 0 && !rest.empty(); --index)
        base::TakeCharacter(rest);
    return text.size() - rest.size();
}

} // namespace

std::string MaskOf(std::string_view text) {
    return std::string(CountCharacters(text), kStar);
}

std::string EditMasked(std::string_view text, std::string_view field, std::size_t starsAfterCaret) {
    const std::size_t length = CountCharacters(text);
    const std::size_t trailingStars = field.size() - (field.find_last_not_of(kStar) + 1);
    const std::size_t keptAfter = std::min({starsAfterCaret, trailingStars, length});
    field.remove_suffix(keptAfter);
    const std::size_t keptBefore = std::min({field.find_first_not_of(kStar), field.size(), length - keptAfter});

    std::string edited(text.substr(0, OffsetOfCharacter(text, keptBefore)));
    edited += field.substr(keptBefore);
    edited += text.substr(OffsetOfCharacter(text, length - keptAfter));
    return edited;
}

} // namespace playkit

#include "uikit/builder/Attributes.h"

#include "base/Text.h"
#include "uikit/builder/StyleSheet.h"

namespace ui {
namespace {

// Empty when any of them is no number.
std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& field : util::StringU::Split(text, ", ")) {
        if (!ParseValue(field, numbers.emplace_back()))
            return {};
    }
    return numbers;
}

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    value = parsed.value_or(value);
    return parsed.has_value();
}

} // namespace

bool ParseValue(std::string_view text, int& value) {
    return Take(base::ParseNumber(text), value);
}
bool ParseValue(std::string_view text, long long& value) {
    return Take(base::ParseNumber<long long>(text), value);
}
bool ParseValue(std::string_view text, Color& value) {
    return Take(StyleSheet::Current().FindColor(text), value);
}
bool ParseFont(std::string_view text, int& font) {
    return Take(StyleSheet::Current().FindFont(text), font);
}

bool ParseValue(std::string_view text, bool& value) {
    value = base::EqualsNoCase(text, "true");
    return value || base::EqualsNoCase(text, "false");
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, SIZE& value) {
    const std::vector<int> numbers = Numbers(text);
    if (numbers.size() != 1 && numbers.size() != 2)
        return false;
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, RECT& value) {
    const std::vector<int> numbers = Numbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        return false;
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool ParseValue(std::string_view text, CornerRadii& value) {
    RECT four{};
    if (!ParseValue(text, four))
        return false;
    value = {static_cast<int>(four.left), static_cast<int>(four.top), static_cast<int>(four.right),
             static_cast<int>(four.bottom)};
    return true;
}

bool ParseValue(std::string_view text, Align& value) {
    static constexpr Keyword<Align> kAligns[] = {{"left", Align::Start},    {"top", Align::Start},
                                                 {"center", Align::Center}, {"vcenter", Align::Center},
                                                 {"right", Align::End},     {"bottom", Align::End}};
    return ParseValue(text, value, kAligns);
}

} // namespace ui

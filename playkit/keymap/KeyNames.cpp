/*
 * Maps key codes to names and back, trying the same groups in the same order both ways: arrows, F1
 * to F12, then single ASCII characters. EditorNameOf decides which pressed keys get a name and
 * leaves the text to NameOf.
 */
#include "keymap/KeyNames.h"

#include <array>
#include <string_view>

namespace playkit {
namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

constexpr std::array kArrows{NamedKey{38, "↑"}, NamedKey{40, "↓"}, NamedKey{37, "←"}, NamedKey{39, "→"}};
constexpr int kF1 = 112;
constexpr int kF12 = 123;

} // namespace

std::string NameOf(int code) {
    for (const auto& [arrowCode, name] : kArrows) {
        if (arrowCode == code)
            return std::string(name);
    }
    // Has to come before the character case, as 112 to 123 are also ASCII codes: 121 gives "F10",
    // not "y".
    if (code >= kF1 && code <= kF12)
        return "F" + std::to_string(code - kF1 + 1);
    if (code <= 0 || code > 0x7F)
        return {};
    return std::string(1, static_cast<char>(code));
}

int CodeOf(const std::string& name) {
    for (const auto& [code, arrowName] : kArrows) {
        if (arrowName == name)
            return code;
    }
    for (int code = kF1; code <= kF12; ++code) {
        if (name == NameOf(code))
            return code;
    }
    if (name.size() != 1 || static_cast<unsigned char>(name[0]) > 0x7F)
        return kNoKeyCode;
    return name[0];
}

std::optional<std::string> EditorNameOf(int virtualKey) {
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    const bool digit = virtualKey >= '0' && virtualKey <= '9';
    const bool arrow = virtualKey >= 37 && virtualKey <= 40;
    const bool function = virtualKey >= kF1 && virtualKey <= kF12;
    // Virtual codes of letters and digits equal their ASCII values, so NameOf fits them. The
    // number pad's digits, 96 to 105, get no name.
    if (letter || digit || arrow || function)
        return NameOf(virtualKey);
    return std::nullopt;
}

} // namespace playkit

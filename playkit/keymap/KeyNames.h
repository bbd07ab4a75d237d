// Between the names that the key editor shows and the codes by which mapped keys are kept. Pure.
#pragma once

#include <optional>
#include <string>

namespace playkit {

inline constexpr int kNoKeyCode = -1;

// "↑", "F10" or "Q". Codes of other keys give a one-character text of that value.
std::string NameOf(int code);
// The inverse; kNoKeyCode for an empty text or one that no key gives.
int CodeOf(const std::string& name);

// The name of a key pressed in the editor: letters and digits, the arrows and F1 to F12. Other keys give none, since
// no press of theirs could be matched later.
std::optional<std::string> EditorNameOf(int virtualKey);

// The code that a press of this key is looked up by.
inline int PressCodeOf(int virtualKey) {
    return static_cast<signed char>(virtualKey);
}

} // namespace playkit

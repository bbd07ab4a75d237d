// Real mouse and keyboard input, sent at once to whatever is under the pointer or has the focus.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace driver {

enum class Button { Left, Right, Middle };
enum class Stroke { Down, Up };

// The virtual keys of "a", "f5" or "ctrl+shift+left", in that order. Throws Failure for an unknown name.
std::vector<WORD> ParseKeys(std::string_view chord);

void SendMove(POINT point);
// Where the last move put the pointer, which a program may since have moved Wine's pointer away from.
POINT PointerPlace();
void SendButton(Button button, Stroke stroke);
// All in one go, so that two make a double click on a loaded machine too.
void SendClicks(Button button, int count);
// One notch, away from the user when `up`.
void SendWheel(bool up);
void SendKey(WORD key, Stroke stroke);
// As characters, whatever the keyboard layout; a line feed is the Enter key.
void SendText(std::string_view text);

} // namespace driver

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

bool IsModifier(WORD key);
// How the last key of a chord went, by the keys seen held just after it.
enum class ChordFate { Whole, Split, Unknown };
// Presses the keys in one batch and tells whether the last one came while `modifiers` were held. A window that takes
// the focus or comes under the pointer has Wine make its key state agree with the X server's, which knows nothing of
// keys sent from here, and so lets go of every key held: when that comes between a modifier and the key, the key goes
// alone. It is Split when that is known, and Unknown when the key too has been let go since, which a letting go
// before it may or may not have preceded.
ChordFate SendChordDown(const std::vector<WORD>& keys, const std::vector<WORD>& modifiers);
// As characters, whatever the keyboard layout; a line feed is the Enter key.
void SendText(std::string_view text);

} // namespace driver

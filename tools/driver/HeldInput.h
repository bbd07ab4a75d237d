// What a driver holds down with the mouse and the keyboard, and where and when it last pressed: one for a driver and
// the narrower drivers made from it, which lets go of all it holds when the last of them ends. One thread at a time.
#pragma once

#include <windows.h>

#include <chrono>
#include <set>
#include <string>

#include "driver/Input.h"

namespace driver {

class HeldInput {
public:
    HeldInput() = default;
    ~HeldInput();
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    // Two presses in quick succession on one spot would count as a double click: waits until this one would not.
    void AwaitFreshPress(POINT point);
    // A window that takes the focus or comes under the pointer has Wine make its key state agree with the X server's,
    // which knows nothing of keys sent from here, and so lets go of the modifiers held. A user's hand still holds them:
    // they are pressed again before the next key or button.
    void PressHeldKeysAgain() const;

    void ButtonDown(Button button);
    void ButtonUp(Button button);
    // Keys named as ParseKeys takes them, pressed in one go, with the modifiers already held. A chord whose key went
    // without its modifiers is let go and pressed again whole; throws Failure when that keeps happening.
    void KeysDown(const std::string& keys);
    // In the reverse order.
    void KeysUp(const std::string& keys);

private:
    std::set<WORD> m_keys;
    std::set<Button> m_buttons;
    POINT m_lastPress{};
    std::chrono::steady_clock::time_point m_lastPressTime;
};

} // namespace driver

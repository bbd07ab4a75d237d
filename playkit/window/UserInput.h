// Everything that the user does to the device with keyboard, input method, wheel and mouse. UI thread only.
#pragma once

#include "input/ImeBridge.h"
#include "input/KeyTranslator.h"
#include "input/MouseTouch.h"
#include "input/PinchGesture.h"
#include "model/PlayWindow.h"

namespace playkit {

class UserInput {
public:
    UserInput(PlayWindow& window, KeyMapping& mapping);

    MouseTouch& Mouse() { return m_mouse; }
    ImeBridge& Ime() { return m_ime; }

    // True when the message is used up: a key is the device's, and must not also work the window's controls.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Lets go of every key and finger, for their releases would not arrive.
    void ReleaseAll();

private:
    void KeyInput(int virtualKey, bool down);
    void Paste();

    PlayWindow& m_window;
    KeyMapping& m_mapping;
    KeyTranslator m_keys;
    ImeBridge m_ime;
    MouseTouch m_mouse;
    PinchGesture m_pinch;
    bool m_keyOpReported = false;
};

} // namespace playkit

// Lets the PC's input method type into the device. The window has an input context only while a text field on the
// device has the cursor, so that at other times keys stay keys. UI thread only.
#pragma once

#include "input/InputSink.h"

#include <imm.h>

namespace playkit {

class ImeBridge {
public:
    ImeBridge(HWND window, PlayState& state, InputSink& input);

    void OnRecvOutputCursor(int code);
    void CloseField();

    // True when the message belongs to the input method, and is no key for the device.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::string GetInputText() const;
    void OnInjectedUnit(wchar_t unit);
    void Type(const std::string& text);

    HWND m_window;
    PlayState& m_state;
    InputSink& m_input;
    bool m_inputLocal;
    HIMC m_context;
    bool m_composing = false;
    bool m_unitAnnounced = false;
    std::wstring m_units;
};

} // namespace playkit

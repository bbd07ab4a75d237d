// Keeps the keyboard in the plain US layout, with no input method converting, while keys are being named, and
// gives the user's own back afterwards. UI thread only.
#pragma once

#include <windows.h>

namespace playkit {

class ImmHandle {
public:
    // Remembers the user's layout and conversion, then switches to US.
    void Save();
    // Does nothing unless saved.
    void Restore();

private:
    HKL m_layout = nullptr;
    DWORD m_conversion = 0;
    DWORD m_sentence = 0;
    bool m_saved = false;
};

} // namespace playkit

// The pop-up of the toolbar's key button: mapping on or off, and the editor. It never takes the keyboard.
// UI thread only.
#pragma once

#include "popups/BaseWnd.h"

#include <functional>

namespace playkit {

class KeySwitchWnd final : public BaseWnd {
public:
    KeySwitchWnd(HWND playWindow, std::function<void()> onToggle, std::function<void()> onEdit);

    // Beside the button (screen pixels), on whichever side the screen has room.
    void ShowAt(const RECT& button, bool mappingOn);

private:
    void InitWnd() override;

    std::function<void()> m_onToggle;
    std::function<void()> m_onEdit;
};

} // namespace playkit

// Turns a window's mouse and keyboard messages into the browser's input commands. The window's thread.
#pragma once

#include "base/Json.h"

#include <windows.h>

#include <set>
#include <vector>

namespace engine {

struct InputCommand {
    const char* method;
    Json::Value params;
};

class PageInput {
public:
    // Nothing for a message that the page has no use for. `scale` is window pixels for each of the page's.
    std::optional<InputCommand> Translate(HWND window, UINT message, WPARAM wParam, LPARAM lParam, double scale);

    // In the client area.
    POINT LastPress() const { return m_lastPress; }

    // The release of each button that the page still holds down, at the last press, for a window that has lost the
    // capture before the button came up.
    std::vector<InputCommand> ReleaseButtons();
    // The release of each key that the page still holds down, for a window that has lost the focus.
    std::vector<InputCommand> ReleaseKeys(HWND window);

private:
    int CountClick(UINT message, POINT point);
    std::optional<InputCommand> KeyDown(HWND window, UINT key);
    std::optional<InputCommand> Character(wchar_t unit);

    // MK_LBUTTON and its kin, of the buttons that went down here and not up yet.
    WPARAM m_pressed = 0;
    std::set<UINT> m_heldKeys;
    POINT m_lastPress{};
    UINT m_lastPressMessage = 0;
    DWORD m_lastPressTime = 0;
    int m_clicks = 0;
    // The first half of a character, until the second comes.
    std::wstring m_typed;
};

} // namespace engine

// Turns a window's mouse and keyboard messages into the browser's input commands. The window's thread.
#pragma once

#include "base/Json.h"

#include <windows.h>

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

private:
    int CountClick(UINT message, POINT point);
    std::optional<InputCommand> Character(wchar_t unit);

    POINT m_lastPress{};
    UINT m_lastPressMessage = 0;
    DWORD m_lastPressTime = 0;
    int m_clicks = 0;
    // The first half of a character, until the second comes.
    std::wstring m_typed;
};

} // namespace engine

// What the buttons of the title bar, and of the top bar in full screen, do to the window. UI thread only.
#pragma once

#include "model/PlayWindow.h"

namespace playkit {

class TitleCommands {
public:
    explicit TitleCommands(PlayWindow& window) : m_window(window) {}

    // Asks first when the rest of a group would close too.
    void Close();
    void Minimise();
    void ToggleFullScreen();
    void TogglePin();
    void ToggleRightBar();
    void CopyPadCode();

private:
    bool ConfirmClosingGroup();

    PlayWindow& m_window;
    bool m_topMost = false;
};

} // namespace playkit

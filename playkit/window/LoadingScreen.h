// Keeps a new play window's tools locked until its device is about to appear, and shows the countdown that basic iOS
// devices get before that. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "model/PlayWindow.h"
#include "uikit/UiKit.h"

namespace playkit {

class LoadingScreen {
public:
    LoadingScreen(PlayWindow& window, ui::CControlUI& root);

    // The window takes no input while it runs.
    void StartCountdown();
    // Takes the screen down and unlocks the tools, unless the countdown still runs.
    void Lift();
    // Does nothing for a file that does not exist.
    void ShowImage(const std::string& path);
    bool IsShown() const { return m_screen->IsVisible(); }

private:
    void Step(int step);
    void LockTools(bool locked);

    PlayWindow& m_window;
    ui::CControlUI* m_screen;
    ui::CControlUI* m_image;
    ui::CProgressUI* m_progress;
    ui::CControlUI* m_state;
    ui::CControlUI* m_maximise;
    ui::CContainerUI* m_rightBar;
    base::UiTimer m_nextStep;
};

} // namespace playkit

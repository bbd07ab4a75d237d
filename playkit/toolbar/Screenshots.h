// The screenshot button with its countdown, and the button of the screenshots' folder with its tip. The host takes
// and stores the picture. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "popups/ToolTipsUI.h"
#include "toolbar/ToolbarView.h"

namespace playkit {

class Screenshots {
public:
    Screenshots(PlayWindow& window, ToolbarView& view) : m_window(window), m_view(view) {}

    void ScreenshotClick();
    // The host has begun to fetch the picture.
    void ShowShutcutWaiting();
    // The host counts from 0 to 3 once the picture is stored, and the folder button blinks along.
    void UpdateDirImg(int step);
    void OpenShutcutImageDir();

    // Keeps the tip beside its button, or takes it down when that is out of sight.
    void PlaceTip();

private:
    void ShowShutCutWaitingImage(int secondsLeft);
    void ShowTipOnce();

    PlayWindow& m_window;
    ToolbarView& m_view;
    base::UiTimer m_countdown;
    std::unique_ptr<CToolTipsUI> m_tip;
};

} // namespace playkit

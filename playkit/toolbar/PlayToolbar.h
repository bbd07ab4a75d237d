// Every button of a play window with what it opens and does, and the host's answers to those. UI thread only.
#pragma once

#include "model/PlayWindow.h"

namespace ui {
struct TNotifyUI;
}

namespace playkit {

class PlayToolbar {
public:
    // Made once the native window and its controls exist, and destroyed just after the native window.
    explicit PlayToolbar(PlayWindow& window);
    ~PlayToolbar();

    void OnClick(const ui::TNotifyUI& click);

    // The window's size, orientation or full-screen state has changed.
    void LayoutRightBar();
    void OnWindowMoved();
    void OnWindowShown(bool shown);
    // The right toolbar is folded or has slid away, or the window goes full screen.
    void HideSidePopups();
    // The window is about to close.
    void ClosePopups();
    // The state names another device, which is about to be played.
    void OnPadSwitched();
    // The state's keyboard mode has changed.
    void UpdateKeyboardButton();

    // Does nothing when all buttons fit into the right toolbar.
    void OpenMoreBar();
    bool IsMoreBarVisible() const;
    bool IsQualityChooserVisible() const;
    bool IsRecording() const;
    // 1 to 4, or 0 for automatic.
    int QualityLevel() const;

    // From the host.
    void SwitchPlayNextDev(SwitchDirection direction);
    void OnRecvGetNextPadInfo(const std::string& padCode);
    void SwitchDev(const std::string& paramsJson);
    void OnRecvHotKeyInfo(const std::string& json);
    void ScreenshotClick();
    void ShowShutcutWaiting();
    void UpdateDirImg(int step);
    void OnDeepReboot(const std::string& json);

private:
    PlayWindow& m_window;
};

} // namespace playkit

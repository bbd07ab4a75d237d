// Every button of a play window with what it opens and does, and the host's answers to those. UI thread only.
#pragma once

#include "popups/TextInputUI.h"
#include "toolbar/DeviceCommands.h"
#include "toolbar/DeviceSwitch.h"
#include "toolbar/QualityButtons.h"
#include "toolbar/Screenshots.h"
#include "toolbar/TitleCommands.h"
#include "toolbar/ToolbarClients.h"

namespace playkit {

class PlayToolbar {
public:
    // Made once the native window and its controls exist, and destroyed just after the native window.
    explicit PlayToolbar(PlayWindow& window);

    // The buttons of each stay disabled until it is attached. Both must last as long as the native window.
    void Attach(KeySwitch& keySwitch);
    void Attach(RecordBar& recordBar);
    // The key button shows whether mapping is on, and rests while its editor is open.
    void UpdateKeyButton(bool mappingOn, bool editing);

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
    void UpdateKeyboardButton() { m_device.UpdateKeyboardButton(); }

    // Makes the windows of the more bar and the quality chooser, which are otherwise made when first opened.
    void PreparePopups();
    // Does nothing when all buttons fit into the right toolbar.
    void OpenMoreBar() { m_view.OpenMoreBar(); }
    bool IsMoreBarVisible() const { return m_view.IsMoreBarOpen(); }
    bool IsQualityChooserVisible() const { return m_quality.IsChooserVisible(); }
    bool IsRecording() const { return m_recordBar && m_recordBar->IsRecording(); }
    // 1 to 4, or 0 for automatic.
    int QualityLevel() const { return m_quality.Level(); }

    // From the host.
    void SwitchPlayNextDev(SwitchDirection direction) { m_switch.SwitchPlayNextDev(direction); }
    void OnRecvGetNextPadInfo(const std::string& padCode) { m_switch.OnRecvGetNextPadInfo(padCode); }
    void SwitchDev(const std::string& paramsJson) { m_switch.SwitchDev(paramsJson); }
    void OnRecvHotKeyInfo(const std::string& json) { m_switch.OnRecvHotKeyInfo(json); }
    void ScreenshotClick() { m_screenshots.ScreenshotClick(); }
    void ShowShutcutWaiting() { m_screenshots.ShowShutcutWaiting(); }
    void UpdateDirImg(int step) { m_screenshots.UpdateDirImg(step); }
    void OnDeepReboot(const std::string& json) { m_device.OnDeepReboot(json); }

private:
    void RightBarHand(ToolKind kind);
    void ReportClick(ToolKind kind);
    void ToggleMoreBar();
    void ShowKeySwitch();
    void HideKeySwitch();
    void ShowGps();
    void ShowTextInput();
    void ShowIosKeys();
    void ShowModeButton();

    PlayWindow& m_window;
    ToolbarView m_view;
    TitleCommands m_title;
    QualityButtons m_quality;
    DeviceCommands m_device;
    DeviceSwitch m_switch;
    Screenshots m_screenshots;
    std::unique_ptr<CTextInputUI> m_textInput;

    KeySwitch* m_keySwitch = nullptr;
    RecordBar* m_recordBar = nullptr;
};

} // namespace playkit

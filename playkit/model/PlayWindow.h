// A play window as its parts, toolbars and popups see it. UI thread only.
#pragma once

#include "base/Lifetime.h"
#include "model/PlayHost.h"
#include "model/PlayState.h"
#include "model/SessionSlot.h"

#include <map>

namespace ui {
class CPaintManagerUI;
class WindowImplBase;
} // namespace ui

namespace playkit {

class InputSink;

class PlayWindow {
public:
    virtual HWND Handle() const = 0;
    virtual ui::WindowImplBase& Frame() = 0;
    virtual ui::CPaintManagerUI& Ui() = 0;
    // Ends with the native window: check it after every modal box.
    virtual base::LifetimeToken Token() const = 0;

    virtual PlayState& State() = 0;
    virtual PlayHost& Host() = 0;
    virtual SessionSlot& Session() = 0;
    virtual InputSink& Input() = 0;

    // Does nothing in macro mode.
    virtual void ClosePlayWindow() = 0;
    virtual void ReportPicQuality() = 0;

    // Takes the reconnect panel down and plays again.
    virtual void Reconnect() = 0;
    virtual void StopPlay() = 0;
    // Plays another device, with nothing left of this one's retries, keys and rotation.
    virtual void SwitchPad(const std::map<std::string, std::string>& params) = 0;

    virtual void Rotate() = 0;
    virtual void SetFullScreen(bool on) = 0;
    // Folds or unfolds the right toolbar, and with it the window's width and the look of "btn_extend".
    virtual void ToggleRightBar() = 0;
    // In full screen, keeps the right toolbar up while the user reaches for a popup beside it.
    virtual void HoldRightBar() = 0;

protected:
    ~PlayWindow() = default;
};

} // namespace playkit

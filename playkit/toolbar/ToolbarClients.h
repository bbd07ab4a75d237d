// What the toolbar needs of the two features that have buttons in it but windows and state of their own.
// UI thread only.
#pragma once

#include <windows.h>

namespace playkit {

// The pop-up that turns key mapping on and off and opens its editor.
class KeySwitch {
public:
    // The key button was clicked. `button` is in screen pixels.
    virtual void ShowKeySwitch(const RECT& button) = 0;
    // Its button has moved or gone.
    virtual void HideKeySwitch() = 0;

protected:
    ~KeySwitch() = default;
};

// The recording of a macro together with the screen. It owns the look of the bar "hlay_record".
class RecordBar {
public:
    virtual void StartRecord() = 0;
    // Pauses, or goes on after a pause.
    virtual void PauseRecord() = 0;
    virtual void StopRecord() = 0;
    // Also while paused.
    virtual bool IsRecording() const = 0;

protected:
    ~RecordBar() = default;
};

} // namespace playkit

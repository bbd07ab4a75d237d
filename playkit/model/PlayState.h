// What the parts of one play window all need to know about it. A plain value, used on the UI thread.
#pragma once

#include "session/PlayPadInfo.h"

#include <cstdint>

namespace playkit {

// The numbers go to the host.
enum class ScreenDirect { Portrait = 0, Landscape = 1 };
enum class SwitchDirection { Next = 0, Previous = 1 };

struct PlayState {
    PlayPadInfo pad;
    int uType = 0;            // in synchronised play: 0 the main window, 1 a second window
    bool syncMode = false;    // one window leads the others; for what the user sees, never to choose a host
    bool showRecord = false;  // the window was opened to record a macro
    bool macroMode = false;   // a macro runs: the user's input is dropped, and the window does not close
    bool hostHasTools = true; // a paste board and screenshots
    bool hostHasGps = true;   // the location tool
    bool firstWebRtc = false;
    std::int64_t startTime = 0; // when the user asked to play, in milliseconds since 1970
    std::string hotkeyFront;
    std::string hotkeyNext;

    bool fullScreen = false;
    ScreenDirect screenDirect = ScreenDirect::Landscape;
    bool rightBarExpanded = true;

    // From the request for another device until its first picture. The window saves no position meanwhile.
    bool switchingDevice = false;
    bool closing = false;
    bool deviceImeActive = false; // a text field on the device has the cursor
    int keyboardMode = 0;         // 1: the device uses its soft keyboard

    bool IsLandscape() const { return screenDirect == ScreenDirect::Landscape; }
    bool LeadsGroup() const { return syncMode && uType == 0; }
    bool IsIosPad() const { return pad.padType == "IOS"; }
    bool IsIosGrade5Pad() const { return IsIosPad() && pad.padGrade == "5"; }
    // Unscaled: what the recording bar under the picture takes of the window's height. Full screen has none.
    int RecordBarHeight() const { return showRecord && !fullScreen ? 40 : 0; }
};

} // namespace playkit

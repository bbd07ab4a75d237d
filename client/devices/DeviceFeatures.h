// What the device centre needs of the features around it. The program fills it in once; a command that stays empty
// shows as disabled. UI thread.
#pragma once

#include "base/Singleton.h"
#include "devices/PadCenterHost.h"
#include "devices/model/PadLooks.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

class PadPictureSource;

struct DeviceFeatures : vokt::singleton<DeviceFeatures> {
    using PadAction = std::function<void(HWND owner, const PadInfo& pad)>;

    // The main window.

    std::unique_ptr<PadCenterHost> host = std::make_unique<PadCenterHost>();

    // Play windows.

    // A click on a tile or row, the menu's first item or WM_PC_PLAY_PAD. Every check is the callee's.
    PadAction checkAndPlayPad;
    std::function<bool(int padId)> isPadPlaying = [](int) { return false; };
    std::function<int()> playWindowCount = [] { return 0; };
    // Asks the user if any is open. True when none is left.
    std::function<bool(HWND owner)> closeAllPlayWindows = [](HWND) { return true; };
    // Ends the device's play window and its player within the client, without asking.
    std::function<void(const PadInfo& pad)> closePlayer = [](const PadInfo&) {};
    std::function<bool()> isMacroIdle = [] { return true; };

    // Thumbnails and group control.

    std::function<std::unique_ptr<PadPictureSource>()> makePictureSource;
    // Starts group control of the selected devices, or ends it.
    std::function<void(HWND owner)> toggleGroupControl;
    std::function<bool()> isGroupMode = [] { return false; };
    std::function<PadLink(int padId)> linkOf = [](int) { return PadLink::None; };

    // Moving a device's data to its replacement.

    std::function<void(const PadInfo& pad)> watchLosslessRenewal = [](const PadInfo&) {};
    std::function<void(int userPadId)> forgetLosslessRenewal = [](int) {};
    std::function<bool(HWND owner)> confirmLosslessCancel;

    // The modal windows behind menu items.

    PadAction showNetworkTest;
    PadAction showNewDevice;
    PadAction showRedBeanExchange;
    PadAction showGrant;
    PadAction showExchange;
    // The selected devices, at least one.
    std::function<void(HWND owner, const std::vector<PadInfo>& pads)> showBatchExchange;

    // Screen recordings.

    // Opens the device's window with its recording bar. Every check is the callee's.
    PadAction recordPad;
    // Opens the list of recordings, or brings it to the front.
    std::function<void(HWND owner)> showRecordings;
    // A play window has saved a recording.
    std::function<void()> recordingSaved = [] {};
};

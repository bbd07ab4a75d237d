// The user's wish to play a device: the checks, what the service must be asked first, and the hand-over to
// PlayWndMgr. Every refusal is told in a box over the main window. UI thread.
#pragma once

#include "service/PadInfo.h"

#include <windows.h>

#include <functional>

namespace PlayStarter {

// Opens the device's window, or brings the one that it has to the front.
void CheckAndPlayPad(int padId);
// Opens the device's window to record its screen. A device that is played already is refused.
void CheckAndRecordPad(int padId);

using Start = std::function<void(const PadInfo& pad)>;
// The same checks for a new group of the selected devices, and then `start` with the one that leads.
void CheckAndPlayGroup(int leaderId, const Start& start);

// Whether the device's tile shows it as played. In synchronised mode none does.
bool IsPadPlaying(int padId);

// Asks the user, unless no play window is open. True when none is afterwards.
bool CloseAllPlayWindows(HWND owner);

} // namespace PlayStarter

// The client's play windows as the soak's user finds them, watches their pictures and closes them. The soak's thread.
#pragma once

#include "driver/Driver.h"

#include <windows.h>

#include <functional>
#include <map>

namespace soak {

// The play windows on the screen, by device number.
std::map<int, driver::Window> PlayWindows();

// By its close button, agreeing when the leading window of a group asks to close the others with it. `ui`, here and
// below, sees the client's windows.
void ClosePlayWindow(const driver::Driver& ui, HWND window);
// Some steps ask first to close every play window.
void CloseAllIfAsked(const driver::Driver& ui);

// A tool that does not fit into the bar is behind its last button.
void ClickTool(const driver::Driver& viewer, const char* name);

// Brings the device's window to the front, as its user would to look at it, and waits for its picture to move.
// The picture is read only while it lies open: the window may change its shape meanwhile, as when its phone
// turns, and so come partly under another, which the user answers by bringing it to the front again. A window
// that stays on top, such as a pinned one, may keep it covered; its picture cannot be judged then. The wait also
// ends when `settledOtherwise` comes true, an outcome other than a moving picture that the caller accepts.
void SeeVideo(const driver::Driver& ui, int number, const std::function<bool()>& settledOtherwise = {});

} // namespace soak

// The main window's device centre, for the adapters of the other features in this folder: they reach it here and
// nowhere else. The page that Devices.cpp makes for the main window holds it for as long as that page lives. UI thread.
#pragma once

class PadCenterUI;

namespace app {

// Null while there is no main window.
PadCenterUI* DeviceCentre();

} // namespace app

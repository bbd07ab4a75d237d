// Describes a window's controls to the UI driver, in a process started with TESSARUNE_UI_PROBE=1. UI thread.
#pragma once

#include <windows.h>

namespace ui {
class CPaintManagerUI;
}

namespace ui::probe {

// Sees every message of a kit window. True when it was the driver's question, which is then answered.
bool HandleMessage(CPaintManagerUI& manager, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ui::probe

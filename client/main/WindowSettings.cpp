#include "main/WindowSettings.h"

#include "base/UserSettings.h"

namespace {

RECT NormalRectOf(HWND window) {
    WINDOWPLACEMENT placement{.length = sizeof(placement)};
    GetWindowPlacement(window, &placement);
    MONITORINFO monitor{.cbSize = sizeof(monitor)};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    // A placement counts from the work area, which a task bar at the top or left shifts.
    RECT rect = placement.rcNormalPosition;
    OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
    return rect;
}

} // namespace

void WindowSettings::Load() {
    Reload();
    if (prefs::HasFile(prefs::Store::UserSystem) && !prefs::Get(prefs::kSaveWndPos))
        prefs::Set(prefs::kSyncOperator, false);
}

void WindowSettings::Reload() {
    // The settings page offers a new user hiding, and writes that choice; until a choice is stored, closing ends
    // the program.
    m_closesToTray =
        prefs::HasFile(prefs::Store::UserSystem) && prefs::Get(prefs::kExitProgram) == prefs::CloseAction::HideToTray;
    m_parts.tray->ShowTrayIcon(prefs::Get(prefs::kNotifyIcon));

    const bool topMost = prefs::Get(prefs::kTopMost);
    if (std::exchange(m_topMost, topMost) == topMost)
        return;
    ui::SetTopMost(m_parts.Hwnd(), topMost);
    m_parts.play->SetAllWndTopMost(topMost);
}

void WindowSettings::SaveWindowPos() const {
    const RECT rect = NormalRectOf(m_parts.Hwnd());
    prefs::Set(prefs::kMainWidth, ui::Width(rect));
    prefs::Set(prefs::kMainHeight, ui::Height(rect));
    prefs::Set(prefs::kMainLeft, rect.left);
    prefs::Set(prefs::kMainTop, rect.top);
}

void WindowSettings::RestoreWindowPos() const {
    CPageBaseUI& window = m_parts.window;
    if (IsZoomed(m_parts.Hwnd()))
        return;
    const POINT corner{prefs::Get(prefs::kMainLeft), prefs::Get(prefs::kMainTop)};
    SIZE size{prefs::Get(prefs::kMainWidth), prefs::Get(prefs::kMainHeight)};
    const bool saved = size.cx > 0 && size.cy > 0 && MonitorFromPoint(corner, MONITOR_DEFAULTTONULL);

    const RECT present = window.GetWindowRect();
    if (!saved)
        size = {ui::Width(present), ui::Height(present)};
    // Neither size is sure to suit this screen and its scale.
    const RECT area = ui::WorkAreaAt(saved ? RECT{corner.x, corner.y, corner.x + 1, corner.y + 1} : present);
    const SIZE least = window.Scale(window.GetAttributes().minSize);
    size.cx = std::min<LONG>(std::max(size.cx, least.cx), ui::Width(area));
    size.cy = std::min<LONG>(std::max(size.cy, least.cy), ui::Height(area));

    SetWindowPos(m_parts.Hwnd(), nullptr, corner.x, corner.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | (saved ? 0 : SWP_NOMOVE));
    if (!saved)
        window.CenterWindow();
}

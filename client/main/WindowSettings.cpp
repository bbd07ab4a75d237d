#include "main/WindowSettings.h"

#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Path.h"

namespace {

constexpr char kSettings[] = "System Settings";
constexpr char kSize[] = "Size";
constexpr int kUnset = -1;

base::IniFile UserFile() {
    return base::IniFile(util::Path::GetUserSystemIniPath());
}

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
    const base::IniFile file = UserFile();
    if (base::FileExists(util::Path::GetUserSystemIniPath()) && file.GetInt(kSettings, "SaveWndPos", kUnset) != 1)
        file.SetText("DevicePanelSettings", "SyncOperator", "0");
}

void WindowSettings::Reload() {
    const base::IniFile file = UserFile();
    m_closesToTray = file.GetInt(kSettings, "ExitProgram", kUnset) == 0;
    m_parts.tray->ShowTrayIcon(file.GetInt(kSettings, "NotifyIcon", kUnset) == 1);

    const bool topMost = file.GetInt(kSettings, "TopMost", kUnset) == 1;
    if (std::exchange(m_topMost, topMost) == topMost)
        return;
    SetWindowPos(m_parts.Hwnd(), topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_parts.play->SetAllWndTopMost(topMost);
}

void WindowSettings::SaveWindowPos() const {
    const RECT rect = NormalRectOf(m_parts.Hwnd());
    const base::IniFile file = UserFile();
    file.SetInt(kSize, "Width", ui::Width(rect));
    file.SetInt(kSize, "Height", ui::Height(rect));
    file.SetInt(kSize, "PosX", rect.left);
    file.SetInt(kSize, "PosY", rect.top);
}

void WindowSettings::RestoreWindowPos() const {
    CPageBaseUI& window = m_parts.window;
    if (IsZoomed(m_parts.Hwnd()))
        return;
    const base::IniFile file = UserFile();
    const POINT corner{file.GetInt(kSize, "PosX", kUnset), file.GetInt(kSize, "PosY", kUnset)};
    SIZE size{file.GetInt(kSize, "Width", kUnset), file.GetInt(kSize, "Height", kUnset)};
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

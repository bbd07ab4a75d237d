// The position store of a play window: where and how large each device's window was. UI thread only.
// Rectangles are in screen pixels; the files hold unscaled ones.
#pragma once

#include "model/Placement.h"
#include "model/PlayWindow.h"

namespace playkit {

struct SavedPosition {
    std::optional<RECT> rect;
    bool rightBarExpanded = true;
};

class PlayerDataHelper {
public:
    // Made once the native window exists.
    explicit PlayerDataHelper(PlayWindow& window);

    static bool IsMultiMonitorMode();
    // False when the user wants every new window in the middle of the screen.
    static bool UseSavedPosition();
    // Whether to ask before the main window of a group closes the others too.
    static bool ReadPopClsMsgBox();
    static void ClearPopClsMsgBox();
    // Nothing until a lone window has saved it.
    static std::optional<bool> ReadMoreBarState();
    static void SaveMoreBarState(bool shown);

    // These three take the device, the orientation and the toolbar's state from the window's state.
    SavedPosition ReadPalyerUIPosition();
    bool SavePlayerUIPosition(const RECT& rect);
    void SaveRightBarState();

    bool OutOfWorkArea(const RECT& rect) const;
    // Centred when forced or out of the work area; nothing for a rectangle that cannot be used.
    std::optional<RECT> FitRect(RECT rect, bool force) const;
    // Nothing unless in multi-monitor mode.
    std::optional<RECT> MonitorWorkRectAt(int x) const;

    // Sees every message of the window, and tells the host of a resize that is meant for the whole group.
    void OnMessage(UINT message, WPARAM wParam);

private:
    WorkAreas UsableAreas() const;
    void OfferSizeToGroup();

    PlayWindow& m_window;
    const bool m_multiMonitor = IsMultiMonitorMode();
    bool m_resizeKeyHeld = false;
    // Since the pointer last moved over the window.
    bool m_resized = false;
};

} // namespace playkit

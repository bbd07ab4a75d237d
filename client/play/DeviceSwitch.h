// Moves a viewer on to the previous or next device. When that device has a window of its own, the viewer waits until
// this has closed. UI thread.
#pragma once

#include "play/PlayWndRegistry.h"
#include "play/ViewerLauncher.h"

class DeviceSwitch {
public:
    DeviceSwitch(PlayWndRegistry& windows, ViewerLauncher& viewers) : m_windows(windows), m_viewers(viewers) {}

    // The viewer of that device asks for a neighbour.
    void GetNextPadInfo(const std::string& padCode, bool previous);
    // Ends the wait of that device's viewer, or lets the one that waited for the device have it.
    void OnWndRemoved(const std::string& padCode);
    // No waiting viewer gets its device.
    void CancelAll() { m_waiting.clear(); }

private:
    struct Wait {
        std::string padCode;
        std::string wantedCode;
    };

    bool IsInvolved(const std::string& padCode) const;
    void SendNextPadInfo(const std::string& formerCode, const std::string& padCode);

    PlayWndRegistry& m_windows;
    ViewerLauncher& m_viewers;
    std::vector<Wait> m_waiting;
};

// The devices that are being played, in the order in which they were started. Any thread; readers get copies.
#pragma once

#include "base/Guarded.h"
#include "play/PlayTarget.h"

#include <windows.h>

#include <functional>

struct PlayWndInfo {
    std::string padCode;
    int padId = -1;
    // 1 for a further window of synchronised play, 4 for one whose paste board is simple.
    int uType = 0;
    // Opened to record a macro.
    bool recording = false;
    PlayTarget* target = nullptr;

    // What the window has reported. The handle is null until it has announced itself.
    HWND window = nullptr;
    int screenDirect = 0;
    bool rightBar = false;

    bool IsLandscape() const { return screenDirect != 0; }
};

class PlayWndRegistry {
public:
    void Add(PlayWndInfo entry) { m_entries.Lock()->push_back(std::move(entry)); }
    std::optional<PlayWndInfo> Remove(const std::string& padCode);
    // Under the lock. False for a device that is not being played.
    bool Change(const std::string& padCode, const std::function<void(PlayWndInfo&)>& change);

    std::optional<PlayWndInfo> Find(const std::string& padCode) const;
    std::optional<PlayWndInfo> FindByPadId(int padId) const;
    std::vector<PlayWndInfo> All() const { return m_entries.Snapshot(); }
    // Those whose window exists.
    std::vector<PlayWndInfo> Shown() const;
    int Count() const { return static_cast<int>(m_entries.Lock()->size()); }

    // To the device's window, wherever that lives.
    void Send(const std::string& padCode, const channel::to_viewer::Any& message) const;
    void SendToAll(const channel::to_viewer::Any& message) const;

private:
    base::Guarded<std::vector<PlayWndInfo>> m_entries;
};

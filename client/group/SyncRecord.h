// Records a group's input, while the user has chosen delayed group control, so that each following device is sent it
// after its own delay. Any thread.
#pragma once

#include "group/DelaySend.h"

#include <atomic>

// What the user's settings and the service's switch make of group control.
struct SyncSettings {
    // Input is recorded and replayed, not sent at once.
    bool delayed = false;
    // Each device waits up to this long.
    std::chrono::seconds maxDelay{0};
    // A warning is reported when the group ends with commands not yet replayed.
    bool exitTip = false;
};

// From the values of "SyncDelay", "SyncDelayTime" (seconds) and "SyncExitTip", -1 where a key is missing.
SyncSettings ChooseSyncSettings(int syncDelay, int syncDelayTime, int syncExitTip, int serviceSwitch);
// From the user's "System.ini" and the service's configuration.
SyncSettings ReadSyncSettings();

class SyncRecord {
public:
    explicit SyncRecord(DelaySend& replay) : m_replay(replay) {}

    void Begin(const SyncSettings& settings);
    void Stop() { m_recording = false; }
    bool IsRecording() const { return m_recording; }
    bool IsSyncExitTipOn() const { return m_exitTip; }
    // True when every device has been sent every command.
    bool IsEmpty() const { return m_replay.IsEmpty(); }

    void Record(group::Command command) const {
        m_replay.OnNewPackage(std::make_shared<const group::Command>(std::move(command)));
    }

private:
    DelaySend& m_replay;
    std::atomic<bool> m_recording = false;
    std::atomic<bool> m_exitTip = false;
};

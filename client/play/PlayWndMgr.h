// Turns a request to play a device into a play window, and keeps every such window within reach of the rest of the
// client (docs/playing.md). No call waits for a window. UI thread, except for the calls that say otherwise.
#pragma once

#include "base/HotKeyManger.h"
#include "base/Singleton.h"
#include "play/PlayEvents.h"
#include "play/PlayParamsBuilder.h"

class PlayWndMgr : public vokt::singleton<PlayWndMgr> {
public:
    PlayWndMgr();

    // Without the checks that a user's wish goes through; those are PlayStarter's. False when no window will come.
    bool PlayPad(const PadInfo& pad, PlayOptions options);
    // Restores the device's window and puts it in front. False when the device is not being played.
    bool ShowWnd(int padId);
    void ClosePlayer(const std::string& padCode) { RemoveWnd(padCode); }
    void CloseAllWnd();
    // For the program's end.
    void Stop();
    // Has a viewer wait in standby from now on, for a quicker start of the next.
    void PrepareViewer() { m_viewers.PrepareStandby(); }

    // What the windows report.
    void OnRecvWndData(const std::string& padCode, const channel::to_client::Any& message);
    void OnWndCreated(const std::string& padCode, HWND window);
    void RemoveWnd(const std::string& padCode);

    // Acts on the play window that is in front, if one is.
    void OnHotKey(util::HotKeyKind kind);
    // The device keys have changed: every window's switch buttons name the new ones.
    void SendHotKeyInfo() const;
    void ShowAllWnd(bool show) const;
    void SetAllWndTopMost(bool on) const;
    // The saved clipboard texts have changed.
    void UpdateAllPadInfo() const;
    void SendClipboardTextToAll(int padId, const std::string& padCode, const std::map<int, std::string>& texts) const;
    void ReportPlayWndCount() const;

    // The rest serves any thread. A window that is still starting counts, and what it is sent waits for it.
    int GetPlayWndCount() const { return m_windows.Count(); }
    bool IsDevPlaying(int padId) const;
    bool HasMacroRecordingWnd() const;
    // Null without a window.
    HWND GetWndHandle(const std::string& padCode) const;

    void SendVideo(const std::string& padCode, int kind, std::string_view frame) const;
    void SendAudio(const std::string& padCode, int kind, std::string_view frame) const;
    void SendClipboardText(const std::string& padCode, const std::string& text) const;
    void SendInputLocation(const std::string& padCode, float longitude, float latitude) const;
    void SendUpdateDirImg(const std::string& padCode, int step) const;
    void ShowShutcutWaiting(const std::string& padCode) const;

private:
    void SendWndCount();
    void SwitchByHotKey(HWND window, bool previous, const std::string& keyText);

    PlayWndRegistry m_windows;
    ViewerLauncher m_viewers;
    DeviceSwitch m_switch{m_windows, m_viewers};
    PlayRequestAdapter m_requests{m_windows};
    const PlayEvents m_events{*this, m_windows, m_switch, m_requests};
    int m_peakCount = 0;
    std::chrono::steady_clock::time_point m_nextHotKeySwitch;
};

// What the tools do to the play windows, and what they ask of group control: the sink for the played device.
// client/app connects it to the play windows. Calls for the UI thread, except where a call says otherwise.
#pragma once

#include "service/PadInfo.h"

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class PlayWindowSink {
public:
    virtual ~PlayWindowSink() = default;

    // While synchronised mode is on.
    virtual bool IsGroupControl() const = 0;
    // The devices ticked in the device centre, in the order in which the user sees them.
    virtual std::vector<PadInfo> SelectedPads() const = 0;
    // -1 without a second window.
    virtual int SecondWindowPadId() const = 0;

    // Null while the device has no window.
    virtual HWND WindowOf(const std::string& padCode) const = 0;
    // What a box or dialog over that play window is owned by: the window itself, or the main window when the play
    // window does not answer. Waits a moment at most.
    virtual HWND AnsweringOwner(HWND window) const = 0;
    // A notice over the device's window, or over the main window when that one does not answer. Returns at once;
    // any thread.
    virtual void ShowTipBox(const std::string& padCode, std::string text) = 0;
    // The window shows that a screenshot is on its way.
    virtual void ShowShutcutWaiting(const std::string& padCode) = 0;
    // One step of the window's folder button animation. Any thread.
    virtual void SendUpdateDirImg(const std::string& padCode, int step) = 0;

    // What the PC's camera and microphone encode, for the device that asked. Any thread.
    virtual void SendVideo(const std::string& padCode, int kind, std::string_view frame) = 0;
    virtual void SendAudio(const std::string& padCode, int kind, std::string_view frame) = 0;
    // To that device alone.
    virtual void SendClipboardText(const std::string& padCode, const std::string& text) = 0;
    // Through the window that leads group control, a text for each device.
    virtual void SendClipboardTextToAll(int padId, const std::string& padCode,
                                        const std::map<int, std::string>& texts) = 0;
    // Longitude first. From the window that leads a group, every device that follows it moves there as well.
    virtual void SendLocation(const std::string& padCode, float longitude, float latitude) = 0;
};

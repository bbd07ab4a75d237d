// What the tools feed: one played device, or every device of the group that its window leads. The tools see no
// difference between a viewer and group control but what this says. DeviceTools carries it to the play windows.
// The clipboard calls are for the UI thread; the camera and the microphone send from their own threads.
#pragma once

#include "service/PadInfo.h"

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class PlayedDevices {
public:
    virtual ~PlayedDevices() = default;

    // Outside group control: empty. Otherwise the devices under control, in the order in which the user sees them.
    virtual std::vector<PadInfo> Group() const = 0;
    // -1 without a second window.
    virtual int SecondWindowPadId() const = 0;
    // Null while the device has no window.
    virtual HWND WindowOf(const std::string& padCode) const = 0;
    // What a box over that play window is owned by: the window itself, or the main window when it does not answer.
    virtual HWND AnsweringOwner(HWND window) const = 0;

    // From the board of that device's window: in group control the device leads, and the text goes to every device.
    virtual void SendClipboardText(int padId, const std::string& padCode, const std::string& text) = 0;
    // A text for each device.
    virtual void SendClipboardTexts(int padId, const std::string& padCode, const std::map<int, std::string>& texts) = 0;
    // What the PC's camera and microphone encode, for the device that asked.
    virtual void SendVideo(const std::string& padCode, int kind, std::string_view frame) = 0;
    virtual void SendAudio(const std::string& padCode, int kind, std::string_view frame) = 0;

    // Longitude first. From the window that leads a group, every device that follows it moves there as well.
    virtual void SendLocation(const std::string& padCode, float longitude, float latitude) = 0;

    bool IsGroup() const { return !Group().empty(); }
};

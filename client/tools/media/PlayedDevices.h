// Where the camera and the microphone send what they encode: the devices being played, each in a viewer of its own
// or leading a group. client/app connects it to the play windows. Any thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

class PlayedDevices {
public:
    virtual ~PlayedDevices() = default;

    virtual void SendVideo(const std::string& padCode, int kind, std::string_view frame) = 0;
    virtual void SendAudio(const std::string& padCode, int kind, std::string_view frame) = 0;
    // Null while the device has no window.
    virtual HWND WindowOf(const std::string& padCode) const = 0;
};

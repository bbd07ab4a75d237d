// A key event as the device takes it. Plain values.
#pragma once

namespace playkit {

enum class KeyAction { Down = 1, Up = 2, Tap = 3 };

struct DeviceKey {
    KeyAction action;
    int code; // a Linux input event code

    bool operator==(const DeviceKey&) const = default;
};

} // namespace playkit

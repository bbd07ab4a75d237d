// What the main window of a group passes on to the devices that follow it. Plain values.
#pragma once

#include "player/TouchTransform.h"
#include "stream/wire/Messages.h"

#include <variant>

namespace group {

// Touches are kept in this space, and scaled to each device as they are sent.
inline constexpr player::Size kTouchSpace{720, 1280};

struct Touch {
    wire::TouchAction action;
    std::vector<player::Point> points;
};
struct Key {
    int action, code;
};
struct Text {
    std::string text;
};
struct Paste {
    std::string text;
};
struct Shake {
    float x, y, z;
};
// In degrees.
struct Location {
    float longitude, latitude;
};
// A camera or microphone frame.
struct Media {
    enum class Kind { Audio, Video } kind;
    int format;
    std::vector<std::uint8_t> data;
};
// Only replayed: the service restarts or resets the devices, many in one request.
struct Reboot {};
struct Reset {};

using Command = std::variant<Touch, Key, Text, Paste, Shake, Location, Media, Reboot, Reset>;

} // namespace group

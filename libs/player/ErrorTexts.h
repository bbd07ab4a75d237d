// What the user is told when a stream ends with a code. Pure functions.
#pragma once

#include <string>

namespace player {

// How a refusal by the device is worded when its code is not a known one.
enum class UnknownRefusal {
    WithCode,   // In a play window.
    WithoutCode // On a device tile, which has little room.
};

std::string DisconnectText(int code, UnknownRefusal wording);

} // namespace player

// Prepares clipboard text on its way to the device, and reads what comes back. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playkit {

struct ClipboardText {
    std::string text;
    bool cut = false; // the user is to be told that it reached the limit
};

ClipboardText PreparePaste(std::string_view text);

// Nothing unless the device's message tells of a copied text.
std::optional<ClipboardText> ReadDeviceCopy(std::string_view json);

} // namespace playkit

// Decides what a key of the PC means for the device, and remembers which keys the device takes to be down.
// It calls nothing and sends nothing.
#pragma once

#include "input/DeviceKey.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace playkit {

struct KeyStroke {
    int virtualKey = 0;
    bool down = false;
    bool shift = false;
    bool control = false;
    bool capsLock = false;
};

struct KeyModes {
    bool mapping = false;   // keys are mapped to touches
    bool deviceIme = false; // a text field on the device has the cursor
};

// To be carried out in the order of the members.
struct KeyOutcome {
    std::vector<DeviceKey> keys;
    std::string text;
    std::optional<int> mappedKey; // a virtual key, going the same way as the stroke
    bool paste = false;
};

class KeyTranslator {
public:
    [[nodiscard]] KeyOutcome Translate(const KeyStroke& stroke, KeyModes modes);

    // The ups of all keys that are down, the latest first.
    [[nodiscard]] std::vector<DeviceKey> ReleaseAll();

private:
    struct HeldKey {
        int code;
        int pressedBy; // a virtual key
    };

    KeyOutcome Decide(const KeyStroke& stroke, KeyModes modes);
    KeyOutcome DecideUnshifted(const KeyStroke& stroke, KeyModes modes);

    std::vector<HeldKey> m_held; // in the order pressed
    std::set<int> m_mapped;      // virtual keys whose press went to key mapping
    bool m_pasteKeyDown = false;
};

} // namespace playkit

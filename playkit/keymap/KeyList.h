// Mapped keys as a device keeps them, and the JSON text in which they travel to the service and back. Pure.
//
// Points are thousandths (0 to 1000) of the picture in landscape terms: in a portrait window the stored x runs down
// the height and the stored y from the right edge to the left, so that a point stays on the same spot of the device.
#pragma once

#include "player/TouchTransform.h"

#include <string>
#include <string_view>
#include <vector>

namespace playkit {

enum class KeyType { None = 0, Single = 1, Pad = 2 };

// Which way a direction pushes, in the orientation in which its pad was saved.
enum class PadDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

struct KeyMapEntry {
    KeyType type = KeyType::None;
    player::Point point;  // a single key's touch, in thousandths
    player::Point centre; // a pad's centre, in thousandths
    int radius = 0;       // a pad's width in pixels when it was saved: its touches lie this far from the centre
    bool savedLandscape = true;
    PadDirection direction = PadDirection::None;
    int letter = 0; // a pad's button, 'W', 'A', 'S' or 'D'

    bool operator==(const KeyMapEntry&) const = default;
};

struct MappedKey {
    int code = 0; // see KeyNames.h
    KeyMapEntry entry;

    bool operator==(const MappedKey&) const = default;
};

// A list from the service: an object whose "keys" holds the entries, or the bare array. Entries that cannot be
// read are left out, so a damaged list gives the keys that survive, and text that is no JSON gives none.
std::vector<MappedKey> ParseKeyList(std::string_view text);

// Compact, with members in name order and a line feed at the end; "[]" for none.
std::string WriteKeyList(const std::vector<MappedKey>& keys);

} // namespace playkit

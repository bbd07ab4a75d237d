// Owns every touch that mapped keys and the mouse make together, and restates them all to the device after each
// change. Nothing else lifts them, so a lost key-up or a lost focus can leave no finger down. Pure; UI thread only.
#pragma once

#include "keymap/KeyDataManager.h"
#include "stream/wire/Messages.h"

#include <optional>
#include <span>

namespace playkit {

// Where the touches go: one point is a single touch, more are one multi-touch. Points lie on the picture.
class TouchOut {
public:
    virtual void SendTouches(wire::TouchAction action, std::span<const player::Point> points) = 0;

protected:
    ~TouchOut() = default;
};

// The picture as it is now.
struct TouchPicture {
    player::Size size;
    bool landscape = true;
    int dpiPercent = 100; // a pad's saved width is in scaled pixels
};

class MappedTouches {
public:
    MappedTouches(const KeyDataManager& keys, TouchOut& out) : m_keys(keys), m_out(out) {}

    // `code` as KeyNames.h's PressCodeOf gives it. A key without an entry is held but touches nothing.
    void Press(int code, const TouchPicture& picture);
    void Release(int code, const TouchPicture& picture);

    // The left button, while mapping is on. True when the mouse has joined the mapped touches, or must not touch
    // now, so that nobody else is to send it.
    bool TakeMouse(wire::TouchAction action, player::Point onPicture, const TouchPicture& picture);

    // Lifts everything and forgets what is held.
    void ReleaseAll();

    bool IsHolding() const { return !m_pressed.empty() || m_mouse.has_value(); }
    // Whether the last that went to the device left a finger on it.
    bool IsTouching() const { return m_touching; }

private:
    void SendMappedTouches(const TouchPicture& picture);
    void Send(wire::TouchAction action, std::span<const player::Point> points);
    player::Point PadTouch(const KeyMapEntry& pad, PadPush push, const TouchPicture& picture) const;

    const KeyDataManager& m_keys;
    TouchOut& m_out;
    std::map<int, KeyMapEntry> m_pressed; // a copy of each entry, taken at the press
    std::optional<player::Point> m_mouse; // the left button, while it takes part
    bool m_touching = false;
};

} // namespace playkit

/*
 * Turns held keys and the left mouse button into touches. Press, Release and TakeMouse change the
 * held state and then, in most cases, call SendMappedTouches, which rebuilds the touches from it
 * and passes them through Send to the output. Send also records whether a finger was left down,
 * which decides whether a final Up is still owed.
 */
#include "keymap/MappedTouches.h"

#include "keymap/KeyGeometry.h"

#include <utility>
#include <vector>

namespace playkit {

using wire::TouchAction;

void MappedTouches::Press(int code, const TouchPicture& picture) {
    // Auto-repeat presses the key again: the touches are already down.
    if (!m_pressed.try_emplace(code, m_keys.Find(code)).second)
        return;
    SendMappedTouches(picture);
}

void MappedTouches::Release(int code, const TouchPicture& picture) {
    const auto pressed = m_pressed.find(code);
    if (pressed == m_pressed.end())
        return;
    // Copied because the erase destroys the stored entry. That one dates from the press, so the
    // lift uses the same entry even if the key list has changed since.
    const KeyMapEntry entry = pressed->second;
    m_pressed.erase(pressed);
    if (entry.type == KeyType::Pad) {
        const player::Point at = PadTouch(entry, PadPush::None, picture);
        Send(TouchAction::Up, {&at, 1});
    } else if (entry.type == KeyType::Single) {
        const player::Point at = PermilleToPicture(entry.point, picture.size, picture.landscape);
        Send(TouchAction::Up, {&at, 1});
    }
    SendMappedTouches(picture);
}

bool MappedTouches::TakeMouse(TouchAction action, player::Point onPicture, const TouchPicture& picture) {
    switch (action) {
    case TouchAction::Down:
        m_mouse = onPicture;
        SendMappedTouches(picture);
        return true;
    case TouchAction::Move:
        // A move whose Down did not join is swallowed while keys are held and left to the caller
        // otherwise.
        if (!m_mouse)
            return !m_pressed.empty();
        m_mouse = onPicture;
        SendMappedTouches(picture);
        return true;
    case TouchAction::Up: {
        const bool joined = std::exchange(m_mouse, std::nullopt).has_value();
        if (m_pressed.empty()) {
            // The caller's up lifts it.
            m_touching &= !joined;
            return false;
        }
        // The touches are restated without the mouse's, which lifts it.
        if (joined)
            SendMappedTouches(picture);
        return true;
    }
    }
    return false;
}

void MappedTouches::ReleaseAll() {
    m_pressed.clear();
    m_mouse.reset();
    if (m_touching)
        Send(TouchAction::Up, {});
}

void MappedTouches::SendMappedTouches(const TouchPicture& picture) {
    std::vector<player::Point> downs;
    std::vector<player::Point> moves;
    std::set<int> held;
    // The set has to be complete before any push is worked out. With D (68) and W (87) held,
    // filling it in the loop below would work out the push from D alone.
    for (const auto& [code, entry] : m_pressed)
        held.insert(code);

    for (const auto& [code, entry] : m_pressed) {
        if (entry.type == KeyType::Pad) {
            // However many of its keys are held, the pad is one finger.
            if (!moves.empty())
                continue;
            const PadPush push = m_keys.GetCrossKeyPt(held);
            if (push == PadPush::None)
                continue;
            moves.push_back(PadTouch(entry, push, picture));
            downs.push_back(PadTouch(entry, PadPush::None, picture));
        } else if (entry.type == KeyType::Single) {
            const player::Point at = PermilleToPicture(entry.point, picture.size, picture.landscape);
            downs.push_back(at);
            Send(TouchAction::Up, {&at, 1});
        }
    }
    if (m_mouse) {
        downs.push_back(*m_mouse);
        moves.push_back(*m_mouse);
    }
    if (!downs.empty())
        Send(TouchAction::Down, downs);
    // The pad's finger goes down at the centre and then moves to its push. With a single on Q (81)
    // and W (87) held, the order is Up at Q, Down at Q and the centre, Move to the push, Down at
    // the push.
    if (!moves.empty()) {
        Send(TouchAction::Move, moves);
        Send(TouchAction::Down, moves);
    }
    // Held keys that touch nothing, such as two opposite directions, leave no finger behind.
    if (downs.empty() && m_touching)
        Send(TouchAction::Up, {});
}

void MappedTouches::Send(TouchAction action, std::span<const player::Point> points) {
    // Any Up clears this, even one for a single point among several. SendMappedTouches sets it
    // again when its Down follows.
    m_touching = action != TouchAction::Up;
    m_out.SendTouches(action, points);
}

player::Point MappedTouches::PadTouch(const KeyMapEntry& pad, PadPush push, const TouchPicture& picture) const {
    const player::Point centre = PermilleToPicture(pad.centre, picture.size, picture.landscape);
    // A saved width of 300 at 150 percent reaches 200 pixels. The lower bound of 1 prevents a
    // division by zero.
    const int reach = pad.radius * 100 / std::max(picture.dpiPercent, 1);
    return PadTouchPoint(centre, reach, push, pad.savedLandscape, picture.landscape, picture.size);
}

} // namespace playkit

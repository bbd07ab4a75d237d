#include "input/MouseTouch.h"

namespace playkit {
namespace {

player::Point OnPicture(const VideoView& view, player::Point point) {
    return {point.x - view.origin.x, point.y - view.origin.y};
}

} // namespace

void MouseTouch::Press(const VideoView& view, player::Point point) {
    const auto [x, y] = OnPicture(view, point);
    if (view.frame.IsEmpty() || x < 0 || y < 0 || x >= view.shown.width || y >= view.shown.height)
        return;
    m_finger = {view, {x, y}};
    Send(wire::TouchAction::Down, *m_finger);
}

void MouseTouch::Move(const VideoView& view, player::Point point) {
    // Windows repeats the pointer's position after many a change on the screen.
    if (!m_finger || m_finger->point == OnPicture(view, point))
        return;
    m_finger = {view, OnPicture(view, point)};
    Send(wire::TouchAction::Move, *m_finger);
}

void MouseTouch::Lift() {
    if (const auto finger = std::exchange(m_finger, std::nullopt))
        Send(wire::TouchAction::Up, *finger);
}

void MouseTouch::Send(wire::TouchAction action, const Finger& finger) {
    if (!m_mapping.TakeMouse(action, finger.point))
        m_input.SendPadTouchEvent(finger.view, action, finger.point);
}

} // namespace playkit

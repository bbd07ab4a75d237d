// The left mouse button as one finger on the picture. UI thread only.
#pragma once

#include "input/InputSink.h"
#include "input/KeyMapping.h"

namespace playkit {

class MouseTouch {
public:
    MouseTouch(InputSink& input, KeyMapping& mapping) : m_input(input), m_mapping(mapping) {}

    // Points are in the window's client area. A press beside the picture, or without one, is no touch.
    void Press(const VideoView& view, player::Point point);
    void Move(const VideoView& view, player::Point point);
    void Lift();

private:
    struct Finger {
        VideoView view;
        player::Point point; // relative to the picture
    };

    void Send(wire::TouchAction action, const Finger& finger);

    InputSink& m_input;
    KeyMapping& m_mapping;
    std::optional<Finger> m_finger;
};

} // namespace playkit

// Plays a two-finger zoom on the device, a step at a time. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "input/InputSink.h"

namespace playkit {

class PinchGesture {
public:
    explicit PinchGesture(InputSink& input) : m_input(input) {}

    // Ignored while a gesture runs.
    void Start(bool spread);
    // Lifts the fingers now.
    void Cancel();

private:
    void Move(int step);
    void Touch(wire::TouchAction action, int step);

    InputSink& m_input;
    bool m_spread = false;
    base::UiTimer m_nextStep;
};

} // namespace playkit

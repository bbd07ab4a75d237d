#include "input/PinchGesture.h"

namespace playkit {
namespace {

// The fingers lie left and right of the middle of a 720 x 1280 screen.
constexpr player::Point kMiddle{360, 640};
constexpr int kNear = 20;
constexpr int kFar = 40;
constexpr int kStride = 3;
constexpr int kSteps = 7;
constexpr std::chrono::milliseconds kStepTime{50};

} // namespace

void PinchGesture::Start(bool spread) {
    if (m_nextStep.IsPending())
        return;
    m_spread = spread;
    Touch(wire::TouchAction::Down, 0);
    Move(0);
}

void PinchGesture::Cancel() {
    if (m_nextStep.IsPending())
        Move(kSteps);
}

void PinchGesture::Move(int step) {
    if (step == kSteps) {
        m_nextStep.Stop();
        m_input.SendTouchEvent(wire::TouchAction::Up, {});
        return;
    }
    Touch(wire::TouchAction::Move, step);
    m_nextStep.Start(kStepTime, [this, step] { Move(step + 1); });
}

void PinchGesture::Touch(wire::TouchAction action, int step) {
    const int reach = m_spread ? kNear + step * kStride : kFar - step * kStride;
    const wire::TouchPoint fingers[] = {{kMiddle.x - reach, kMiddle.y}, {kMiddle.x + reach, kMiddle.y}};
    m_input.SendTouchEvent(action, fingers);
}

} // namespace playkit

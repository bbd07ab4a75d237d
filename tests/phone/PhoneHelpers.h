// For tests that play a simulated phone in their own process.
#pragma once

#include "device/Phone.h"
#include "device/ScreenMarks.h"
#include "stream/VideoDisplayWinBase.h"

namespace test {

// Fails the test when the phone does not know the event.
void Steer(sim::Phone& phone, std::string_view eventJson);

// Waits for that many records of a kind, and returns all that there are by then.
Json::Value WaitForInput(const sim::Phone& phone, std::string_view kind, unsigned count = 1);

// A display whose picture a test can read.
class PhoneDisplay : public VideoDisplayWinBase {
public:
    std::uint64_t Frames() { return FrameLock(*this)->serial; }
    std::pair<int, int> Size();
    // From the top left.
    sim::Color At(int x, int y);
    std::optional<sim::ScreenReading> Read();
    // Waits for that many more pictures.
    [[nodiscard]] bool WaitForFrames(unsigned count = 1);

    // -1 until the stream has told it.
    int Rotation() const { return m_rotation; }
    void onScreenRotation(int rotation) override { m_rotation = rotation; }

private:
    std::atomic<int> m_rotation = -1;
};

} // namespace test

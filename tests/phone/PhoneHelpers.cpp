#include "phone/PhoneHelpers.h"

#include "base/Json.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace test {
namespace {

sim::PixelView ViewOf(const FrameBuffer& frame) {
    return sim::PixelView::BottomUp(frame.pixels.data(), frame.width, frame.height);
}

} // namespace

void Steer(sim::Phone& phone, std::string_view eventJson) {
    EXPECT_TRUE(phone.Apply(base::ParseJson(eventJson).value())) << eventJson;
}

Json::Value WaitForInput(const sim::Phone& phone, std::string_view kind, unsigned count) {
    EXPECT_TRUE(WaitFor([&] { return phone.Input(kind).size() >= count; })) << count << " of " << kind;
    return phone.Input(kind);
}

std::pair<int, int> PhoneDisplay::Size() {
    const FrameLock frame(*this);
    return {frame->width, frame->height};
}

sim::Color PhoneDisplay::At(int x, int y) {
    const FrameLock frame(*this);
    return ViewOf(*frame).At(x, y);
}

std::optional<sim::ScreenReading> PhoneDisplay::Read() {
    const FrameLock frame(*this);
    return sim::ReadScreen(ViewOf(*frame));
}

bool PhoneDisplay::WaitForFrames(unsigned count) {
    return WaitFor([this, goal = Frames() + count] { return Frames() >= goal; });
}

} // namespace test

// A camera for tests: it lists what it is told, and delivers moving frames of a set size until it is told to go
// quiet. Its sources may outlive nothing but the driver.
#pragma once

#include "camera/CameraSource.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace test {

class StandInCamera : public camera::CameraDriver {
public:
    std::vector<camera::CameraDevice> cameras = {{"usb#stand-in}", "测试摄像头", 0}};
    camera::CaptureSize size{640, 480};
    // Bytes short of what each frame's rows need.
    std::size_t missingBytes = 0;
    std::atomic<bool> opens = true;
    // Frames that come before the camera goes quiet.
    std::atomic<int> framesLeft = 1 << 30;
    // How long the camera takes to deliver its first frame. Its clock is the waits it is asked for: a wait that ends
    // sooner returns nothing at once, as if that time had passed.
    std::chrono::milliseconds firstFrameAfter{0};
    std::atomic<int> opened = 0;
    std::atomic<int> open = 0;

    std::vector<camera::CameraDevice> List() override { return cameras; }
    std::unique_ptr<camera::FrameSource> Open(int index, camera::CaptureSize wanted) override;
};

} // namespace test

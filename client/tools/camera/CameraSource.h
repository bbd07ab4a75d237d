// Where the camera's frames come from: the PC's capture devices, or a stand-in. The driver is used on one thread;
// an opened source delivers its frames to the capture thread and stops when it is destroyed, on the opening thread.
#pragma once

#include "camera/CameraChoice.h"
#include "camera/Picture.h"

#include <chrono>
#include <memory>
#include <stop_token>

namespace camera {

class FrameSource {
public:
    virtual ~FrameSource() = default;

    // The size of the frames, as the device was set to.
    virtual CaptureSize Size() const = 0;
    // The newest frame that has come since the last one taken. Nothing when none comes within `limit`, or when a
    // stop is requested meanwhile.
    virtual std::optional<RgbFrame> WaitFrame(std::stop_token stop, std::chrono::milliseconds limit) = 0;
};

class CameraDriver {
public:
    virtual ~CameraDriver() = default;

    // Empty when there is no camera, or the system cannot list them.
    virtual std::vector<CameraDevice> List() = 0;
    // Running, and set to the format that best covers `wanted` on its side; null when that fails, and then nothing
    // of it remains.
    virtual std::unique_ptr<FrameSource> Open(int index, CaptureSize wanted) = 0;
};

// The PC's own cameras, through DirectShow. The thread that uses it has COM initialised.
std::unique_ptr<CameraDriver> MakeSystemCameraDriver();

} // namespace camera

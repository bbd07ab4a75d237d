// The client's one camera capture: frames from a camera, made into the picture that a device asked for, encoded to
// H.264 and sent to that device. Start, Stop and the list are called on one thread, the UI thread in the client;
// the capture runs on a thread of its own, which only Stop ends and frees.
#pragma once

#include "base/Guarded.h"
#include "camera/CameraSource.h"
#include "camera/FramePipeline.h"

#include <functional>
#include <string_view>
#include <thread>

namespace camera {

class CCamera {
public:
    // Called on the capture thread for every unit, in order.
    using Sender = std::function<void(const std::string& padCode, int kind, std::string_view bytes)>;
    // Called on the capture thread when frames stop coming or cannot be encoded. The capture has ended by then; Stop
    // frees it, unless a newer session has begun meanwhile.
    using FailureHandler = std::function<void(const std::string& padCode, std::uint64_t session)>;

    // A camera that sends nothing for this long has gone.
    static constexpr std::chrono::milliseconds kFrameWait{3000};
    // Before its first frame a camera powers up and settles its exposure and focus, which takes several seconds on
    // some USB cameras; only a camera that is still silent after this long has failed to start.
    static constexpr std::chrono::milliseconds kFirstFrameWait{10000};
    // Between frames that did not have to be enlarged.
    static constexpr std::chrono::milliseconds kFramePause{50};

    CCamera(CameraDriver& driver, Sender send, FailureHandler onFailed);
    ~CCamera();
    CCamera(const CCamera&) = delete;
    CCamera& operator=(const CCamera&) = delete;

    // Stops any capture first.
    std::vector<CameraDevice> EnumCapDrv();
    // Starts anew, sending `width` x `height` pictures (bounded by BoundPictureSize) to the device. False when the
    // camera cannot be opened; nothing is left running then.
    bool Start(const std::string& padCode, int index, int selector, int width, int height);
    // Harmless when nothing runs. Not on the capture thread.
    void Stop();

    // Empty while nothing runs. Any thread.
    std::string GetPadCode() const;
    // Names the latest start. Any thread.
    std::uint64_t Session() const { return m_status.Lock()->session; }

private:
    struct Capture {
        std::string padCode;
        PictureSize size;
        int selector;
        std::uint64_t session;
    };
    struct Status {
        std::string padCode;
        std::uint64_t session = 0;
    };

    void QueryFrame(std::stop_token stop, const Capture& capture);
    void Fail(const Capture& capture, const char* why);

    CameraDriver& m_driver;
    const Sender m_send;
    const FailureHandler m_onFailed;
    base::Guarded<Status> m_status;
    std::unique_ptr<FrameSource> m_source;
    // Last, so that it ends before the source goes.
    std::jthread m_thread;
};

} // namespace camera

#include "camera/CCamera.h"

#include "base/Log.h"
#include "base/Threads.h"
#include "camera/H264Encoder.h"

namespace camera {

CCamera::CCamera(CameraDriver& driver, Sender send, FailureHandler onFailed)
    : m_driver(driver), m_send(std::move(send)), m_onFailed(std::move(onFailed)) {}

CCamera::~CCamera() {
    Stop();
}

std::vector<CameraDevice> CCamera::EnumCapDrv() {
    Stop();
    return m_driver.List();
}

bool CCamera::Start(const std::string& padCode, int index, int selector, int width, int height) {
    Stop();
    const PictureSize size = BoundPictureSize(width, height);
    m_source = m_driver.Open(index, {size.width, size.height});
    if (!m_source) {
        TS_LOG_ERROR("camera %d did not open", index);
        return false;
    }
    const CaptureSize captured = m_source->Size();
    TS_LOG_INFO("set camera rel:%d %d", captured.width, captured.height);

    std::uint64_t session = 0;
    {
        auto status = m_status.Lock();
        status->padCode = padCode;
        session = ++status->session;
    }
    m_thread = base::StartThread("camera", [this, capture = Capture{padCode, size, selector, session}](
                                               std::stop_token stop) { QueryFrame(stop, capture); });
    return true;
}

void CCamera::Stop() {
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
        TS_LOG_INFO("the camera thread has ended");
    }
    if (m_source) {
        m_source.reset();
        TS_LOG_INFO("camera closed");
    }
    m_status.Lock()->padCode.clear();
}

std::string CCamera::GetPadCode() const {
    return m_status.Lock()->padCode;
}

void CCamera::QueryFrame(std::stop_token stop, const Capture& capture) {
    // Made by the first frame, and gone with the capture.
    std::unique_ptr<H264Encoder> encoder;
    bool started = false;
    while (!stop.stop_requested()) {
        const std::optional<RgbFrame> frame = m_source->WaitFrame(stop, started ? kFrameWait : kFirstFrameWait);
        started = true;
        if (stop.stop_requested())
            return;
        if (!frame)
            return Fail(capture, "no frame came");
        const std::optional<DevicePicture> picture = MakeDevicePicture(*frame, capture.size, capture.selector);
        if (!picture)
            return Fail(capture, "the frame cannot be used");
        if (!encoder && !(encoder = H264Encoder::Open(capture.size.width, capture.size.height)))
            return Fail(capture, "the encoder did not open");

        const auto frames = encoder->Encode(picture->picture);
        if (!frames)
            continue;
        if (frames->empty())
            return Fail(capture, "the encoder gave nothing");
        for (const EncodedFrame& unit : *frames)
            m_send(capture.padCode, unit.kind, unit.bytes);
        if (!picture->enlarged)
            base::SleepFor(stop, kFramePause);
    }
}

void CCamera::Fail(const Capture& capture, const char* why) {
    TS_LOG_ERROR("RGB2H264 falied: %s", why);
    m_onFailed(capture.padCode, capture.session);
}

} // namespace camera

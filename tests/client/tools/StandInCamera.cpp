#include "StandInCamera.h"

#include <algorithm>
#include <condition_variable>

namespace test {
namespace {

class Source : public camera::FrameSource {
public:
    explicit Source(StandInCamera& camera) : m_camera(camera) { ++m_camera.open; }
    ~Source() override { --m_camera.open; }

    camera::CaptureSize Size() const override { return m_camera.size; }

    std::optional<camera::RgbFrame> WaitFrame(std::stop_token stop, std::chrono::milliseconds limit) override {
        if (m_frames == 0 && (m_waited += limit) < m_camera.firstFrameAfter)
            return std::nullopt;
        if (m_camera.framesLeft-- <= 0) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait_for(lock, stop, limit, [] { return false; });
            return std::nullopt;
        }
        const auto [width, height] = m_camera.size;
        camera::RgbFrame frame{width, height, {}};
        frame.bytes.resize(camera::RgbFrame::StrideOf(width) * height - m_camera.missingBytes);
        for (std::size_t i = 0; i < frame.bytes.size(); ++i)
            frame.bytes[i] = static_cast<std::uint8_t>((i / 3 + m_frames * 7) % 251);
        ++m_frames;
        return frame;
    }

private:
    StandInCamera& m_camera;
    int m_frames = 0;
    std::chrono::milliseconds m_waited{0};
};

} // namespace

std::unique_ptr<camera::FrameSource> StandInCamera::Open(int index, camera::CaptureSize) {
    if (!opens || std::ranges::find(cameras, index, &camera::CameraDevice::index) == cameras.end())
        return nullptr;
    ++opened;
    return std::make_unique<Source>(*this);
}

} // namespace test

// The tools over play windows: the paste board, screenshots, the camera and the microphone.

#include "media/MediaTools.h"
#include "play/PlayPeers.h"
#include "tools/DeviceTools.h"
#include "wiring/Feature.h"

namespace {

class PlayWindowMedia : public PlayMedia {
public:
    explicit PlayWindowMedia(PlayedDevices& devices)
        : m_tools(devices, camera::MakeSystemCameraDriver(), microphone::MakeSystemAudioDriver()) {}

    void ShowCamera(const std::string& padCode, const channel::CameraRequest& request) override {
        m_tools.ShowCamera(padCode, request.type, request.open, request.width, request.height);
    }
    void ShowMicroPhone(const std::string& padCode, const channel::MicrophoneRequest& request) override {
        m_tools.ShowMicroPhone(padCode, request.type, request.open);
    }
    void StopCapture(const std::string& padCode) override { m_tools.StopCapture(padCode); }

private:
    MediaTools m_tools;
};

// Saved screenshots stay on the PC until the upload to a device exists.
const app::Feature kTools({
    .wire =
        [] {
            auto tools = std::make_unique<DeviceTools>();
            PlayPeers::instance().media = std::make_unique<PlayWindowMedia>(*tools);
            PlayPeers::instance().tools = std::move(tools);
        },
    // Both captures end, and the windows that still close tell no capture.
    .stop =
        [] {
            PlayPeers::instance().media = std::make_unique<PlayMedia>();
            static_cast<DeviceTools&>(*PlayPeers::instance().tools).Stop();
        },
});

} // namespace

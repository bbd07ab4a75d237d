// The camera and the microphone, for the devices that play windows show.

#include "media/MediaTools.h"
#include "play/PlayPeers.h"
#include "play/PlayWndMgr.h"
#include "wiring/Feature.h"

namespace {

class PlayWindowDevices : public PlayedDevices {
public:
    void SendVideo(const std::string& padCode, int kind, std::string_view frame) override {
        PlayWndMgr::instance().SendVideo(padCode, kind, frame);
    }
    void SendAudio(const std::string& padCode, int kind, std::string_view frame) override {
        PlayWndMgr::instance().SendAudio(padCode, kind, frame);
    }
    HWND WindowOf(const std::string& padCode) const override { return PlayWndMgr::instance().GetWndHandle(padCode); }
};

class PlayWindowMedia : public PlayMedia {
public:
    void ShowCamera(const std::string& padCode, const channel::CameraRequest& request) override {
        m_tools.ShowCamera(padCode, request.type, request.open, request.width, request.height);
    }
    void ShowMicroPhone(const std::string& padCode, const channel::MicrophoneRequest& request) override {
        m_tools.ShowMicroPhone(padCode, request.type, request.open);
    }
    void StopCapture(const std::string& padCode) override { m_tools.StopCapture(padCode); }

private:
    PlayWindowDevices m_devices;
    MediaTools m_tools{m_devices, camera::MakeSystemCameraDriver(), microphone::MakeSystemAudioDriver()};
};

const app::Feature kMedia({
    .wire = [] { PlayPeers::instance().media = std::make_unique<PlayWindowMedia>(); },
    // Both captures end, and the windows that still close tell no capture.
    .stop = [] { PlayPeers::instance().media = std::make_unique<PlayMedia>(); },
});

} // namespace

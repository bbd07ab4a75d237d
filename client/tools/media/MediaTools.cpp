#include "media/MediaTools.h"

#include "base/Log.h"
#include "base/MessageWindow.h"
#include "base/UserSettings.h"
#include "media/CameraUI.h"
#include "shell/MsgBoxes.h"

namespace {

constexpr int kAsks = 1;
constexpr camera::PictureSize kUsualPicture{640, 480};

} // namespace

MediaTools::MediaTools(PlayedDevices& devices, std::unique_ptr<camera::CameraDriver> cameras,
                       std::unique_ptr<microphone::AudioDriver> microphones)
    : m_devices(devices),
      m_cameraDriver(std::move(cameras)),
      m_microphoneDriver(std::move(microphones)),
      m_camera(
          *m_cameraDriver,
          [&devices](const std::string& padCode, int kind, std::string_view bytes) {
              devices.SendVideo(padCode, kind, bytes);
          },
          [this](const std::string& padCode, std::uint64_t session) { OnCameraFailed(padCode, session); }),
      m_microphone(*m_microphoneDriver, [&devices](const std::string& padCode, int kind, std::string_view bytes) {
          devices.SendAudio(padCode, kind, bytes);
      }) {}

MediaTools::~MediaTools() {
    Stop();
}

void MediaTools::ShowCamera(const std::string& padCode, int selector, int open, int width, int height) {
    if (open != kAsks)
        return StopCamera(padCode);
    TS_LOG_INFO("open camera");
    if (width <= 0 || height <= 0)
        std::tie(width, height) = std::pair(kUsualPicture.width, kUsualPicture.height);
    CMessageWindow::instance().PostTask(m_lifetime, [this, request = CameraRequest{padCode, selector, width, height}] {
        const HWND window = m_devices.WindowOf(request.padCode);
        if (!IsWindow(window))
            return;
        if (m_choosingFor)
            return TS_LOG_WARNING("the camera is being chosen for another request");
        m_choosingFor = request.padCode;
        m_goneMeanwhile = false;
        OpenCamera(m_devices.AnsweringOwner(window), request, m_camera);
        m_choosingFor.reset();
        if (m_goneMeanwhile && m_camera.GetPadCode() == request.padCode)
            m_camera.Stop();
    });
}

void MediaTools::StopCamera(const std::string& padCode) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, padCode] {
        m_goneMeanwhile = m_goneMeanwhile || m_choosingFor == padCode;
        if (m_camera.GetPadCode() != padCode)
            return;
        TS_LOG_INFO("close camera");
        m_camera.Stop();
    });
}

void MediaTools::ShowMicroPhone(const std::string& padCode, int command, int open) {
    if (!IsWindow(m_devices.WindowOf(padCode))) {
        m_microphone.StopRecord(padCode);
        return;
    }
    if (command != kMicrophoneCommand)
        return;
    if (open != kAsks) {
        m_microphone.StopRecord(padCode);
    } else if (!prefs::Get(prefs::kMicrophoneOpen)) {
        TS_LOG_WARNING("the microphone is not allowed");
    } else if (const int result = m_microphone.StartRecord(padCode); result != 0) {
        TS_LOG_ERROR("the microphone did not start for %s: %d", padCode.c_str(), result);
    }
}

void MediaTools::StopCapture(const std::string& padCode) {
    StopCamera(padCode);
    m_microphone.StopRecord(padCode);
}

void MediaTools::OnCameraFailed(const std::string& padCode, std::uint64_t session) {
    CMessageWindow::instance().PostTask(m_lifetime, [this, padCode, session] {
        if (m_camera.Session() != session || m_camera.GetPadCode() != padCode)
            return;
        m_camera.Stop();
        if (const HWND window = m_devices.WindowOf(padCode); IsWindow(window))
            ShowMsgBox(m_devices.AnsweringOwner(window),
                       MsgBoxParam{.text = "检测到摄像头断开连接，请重新连接", .width = 300, .height = 180});
    });
}

void MediaTools::Stop() {
    m_camera.Stop();
    m_microphone.StopAll();
}

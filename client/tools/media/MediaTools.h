// Feeds played devices that ask for them with the PC's camera and microphone: asks the user which camera, checks
// that the user allows each, starts and stops the captures, and tells the user when a camera goes. Capture for a
// device ends when it withdraws its request or its window goes. UI thread, except where a call says otherwise.
#pragma once

#include "base/Lifetime.h"
#include "camera/CCamera.h"
#include "microphone/CSoundRecord.h"
#include "tools/PlayedDevices.h"

#include <optional>

class MediaTools {
public:
    // What a device sends when it wants or no longer wants the microphone.
    static constexpr int kMicrophoneCommand = 211;

    MediaTools(PlayedDevices& devices, std::unique_ptr<camera::CameraDriver> cameras,
               std::unique_ptr<microphone::AudioDriver> microphones);
    ~MediaTools();

    // `open` 1 asks for a `width` x `height` picture, anything else withdraws the request.
    void ShowCamera(const std::string& padCode, int selector, int open, int width, int height);
    // Only `command` kMicrophoneCommand counts; `open` 1 asks, anything else withdraws. Any thread.
    void ShowMicroPhone(const std::string& padCode, int command, int open);
    // Runs once the present message is done, whether or not the window still exists.
    void StopCamera(const std::string& padCode);
    // The device's window has gone: nothing of its captures remains.
    void StopCapture(const std::string& padCode);
    // For the program's end: both captures stop, and no task is left.
    void Stop();

    camera::CCamera& Camera() { return m_camera; }
    microphone::CSoundRecord& Microphone() { return m_microphone; }

private:
    void OnCameraFailed(const std::string& padCode, std::uint64_t session);

    PlayedDevices& m_devices;
    const std::unique_ptr<camera::CameraDriver> m_cameraDriver;
    const std::unique_ptr<microphone::AudioDriver> m_microphoneDriver;
    camera::CCamera m_camera;
    microphone::CSoundRecord m_microphone;
    // The device for which the chooser or one of its notices is up; a further request meanwhile is dropped.
    std::optional<std::string> m_choosingFor;
    // Its request was withdrawn, or its window went, while the user chose.
    bool m_goneMeanwhile = false;
    base::Lifetime m_lifetime;
};

// The tools over play windows: the paste board, screenshots, the camera and the microphone.

#include "media/MediaTools.h"
#include "play/PlayPeers.h"
#include "play/PlayWindows.h"
#include "play/PlayWndMgr.h"
#include "tools/DeviceTools.h"
#include "tools/PlayWindowSink.h"
#include "wiring/Feature.h"

#include "base/ThreadPool.h"
#include "service/HttpUploadRequest.h"
#include "service/PadDataManager.h"

#include <stop_token>

namespace {

// A play window's screenshot goes back into its device, through the device's upload server, on a pool thread.
void PushShotToDevice(const std::string& padCode, const std::string& path, const std::stop_token& stop) {
    const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadCode(padCode);
    if (!pad)
        return;
    CThreadPool::instance().add_task([server = pad->uploadServer, padCode, path, stop] {
        base::HttpClient http;
        std::ignore = upload::PushFileToDevice(http, server, padCode, path, stop);
    });
}

PlayWndMgr& Manager() {
    return PlayWndMgr::instance();
}

class ManagedPlayWindows : public PlayWindowSink {
public:
    bool IsGroupControl() const override { return PlayPeers::instance().group->SyncTarget() != nullptr; }
    std::vector<PadInfo> SelectedPads() const override { return PlayPeers::instance().devices->GetSelectedPads(); }
    int SecondWindowPadId() const override { return PlayPeers::instance().group->GetSecondPlayPadId(); }

    HWND WindowOf(const std::string& padCode) const override { return Manager().GetWndHandle(padCode); }
    HWND AnsweringOwner(HWND window) const override { return play_window::AnsweringOwner(window); }
    void ShowTipBox(const std::string& padCode, std::string text) override {
        play_window::ShowTipBox(Manager().GetWndHandle(padCode), std::move(text));
    }
    void ShowShutcutWaiting(const std::string& padCode) override { Manager().ShowShutcutWaiting(padCode); }
    void SendUpdateDirImg(const std::string& padCode, int step) override { Manager().SendUpdateDirImg(padCode, step); }

    void SendVideo(const std::string& padCode, int kind, std::string_view frame) override {
        Manager().SendVideo(padCode, kind, frame);
    }
    void SendAudio(const std::string& padCode, int kind, std::string_view frame) override {
        Manager().SendAudio(padCode, kind, frame);
    }
    void SendClipboardText(const std::string& padCode, const std::string& text) override {
        Manager().SendClipboardText(padCode, text);
    }
    void SendClipboardTextToAll(int padId, const std::string& padCode,
                                const std::map<int, std::string>& texts) override {
        Manager().SendClipboardTextToAll(padId, padCode, texts);
    }
    void SendLocation(const std::string& padCode, float longitude, float latitude) override {
        Manager().SendInputLocation(padCode, longitude, latitude);
    }
};

class PlayWindowTools : public PlayTools {
public:
    DeviceTools& Tools() { return m_tools; }
    // Aborts the screenshots on their way into their devices.
    void StopPushes() { m_pushes.request_stop(); }

    bool IsAvailable() const override { return true; }
    bool IsGpsAvailable() const override { return true; }
    void ShowGps(const std::string& padCode) override { m_tools.ShowGps(padCode); }
    void ReqScreenShot(const std::string& padCode, int windowType, int rotation) override {
        m_tools.ReqScreenShot(padCode, windowType, rotation);
    }
    void ShowClipboard(const std::string& padCode, int padId, int screenDirect, bool simple) override {
        m_tools.ShowClipboard(padCode, padId, screenDirect, simple);
    }
    void RefreshClipboard(const std::string& padCode, int screenDirect) override {
        m_tools.RefreshClipboard(padCode, screenDirect);
    }
    void ClosePasteBoard(const std::string& padCode) override { m_tools.ClosePasteBoard(padCode); }
    void UpdatePadInfo(const std::string& formerCode, const std::string& padCode) override {
        m_tools.UpdatePadInfo(formerCode, padCode);
    }

private:
    std::stop_source m_pushes;
    ManagedPlayWindows m_windows;
    DeviceTools m_tools{m_windows, [this](const std::string& padCode, const std::string& path) {
                            PushShotToDevice(padCode, path, m_pushes.get_token());
                        }};
};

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

// A play window's saved screenshot also goes back into its device (PushShotToDevice); those of a whole group stay on
// the PC.
const app::Feature kTools({
    .wire =
        [] {
            auto tools = std::make_unique<PlayWindowTools>();
            PlayPeers::instance().media = std::make_unique<PlayWindowMedia>(tools->Tools());
            PlayPeers::instance().tools = std::move(tools);
        },
    .stop = app::Stopper{
        .step = app::StopStep::Captures,
        // Both captures end, and the windows that still close tell no capture. The screenshots' pushes end too, so
        // that the pools' join waits for no upload server.
        .ask =
            [] {
                PlayPeers::instance().media = std::make_unique<PlayMedia>();
                static_cast<PlayWindowTools&>(*PlayPeers::instance().tools).StopPushes();
            },
        .join = [] { static_cast<PlayWindowTools&>(*PlayPeers::instance().tools).Tools().Stop(); },
    },
});

} // namespace

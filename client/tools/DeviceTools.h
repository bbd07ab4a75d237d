// The tools that the client opens over a play window: the paste board, with its note in group control, screenshots
// and the location window. The camera and the microphone are other objects'; until they are plugged in, what play
// windows ask of them goes nowhere. UI thread.
#pragma once

#include "play/PlayPeers.h"
#include "tools/PlayShots.h"
#include "tools/PlayedDevices.h"

#include <windows.h>

#include <map>

class LocationWindow;
class PasteBoard;
class PasteNote;

class DeviceTools : public PlayTools, public PlayedDevices {
public:
    explicit DeviceTools(ShotUpload upload = {});
    ~DeviceTools() override;

    // Takes the camera's and the microphone's requests.
    void SetMedia(std::unique_ptr<PlayTools> media) { m_media = std::move(media); }
    // For the program's end.
    void Stop();

    // PlayTools
    bool IsAvailable() const override { return true; }
    bool IsGpsAvailable() const override { return true; }
    void ShowCamera(const std::string& padCode, const channel::CameraRequest& request) override;
    void ShowMicroPhone(const std::string& padCode, const channel::MicrophoneRequest& request) override;
    void StopCamera(const std::string& padCode) override { m_media->StopCamera(padCode); }
    void ShowGps(const std::string& padCode) override;
    void ReqScreenShot(const std::string& padCode, int windowType, int rotation) override;
    void ShowClipboard(const std::string& padCode, int padId, int screenDirect, bool simple) override;
    void RefreshClipboard(const std::string& padCode, int screenDirect) override;
    void ClosePasteBoard(const std::string& padCode) override;
    void UpdatePadInfo(const std::string& formerCode, const std::string& padCode) override;

    // PlayedDevices
    std::vector<PadInfo> Group() const override;
    int SecondWindowPadId() const override;
    void SendClipboardText(int padId, const std::string& padCode, const std::string& text) override;
    void SendClipboardTexts(int padId, const std::string& padCode, const std::map<int, std::string>& texts) override;
    void SendLocation(const std::string& padCode, float longitude, float latitude) override;

private:
    struct Board {
        PasteBoard* board;
        base::LifetimeToken alive;
    };

    PasteBoard* BoardOf(HWND window) const;
    // In group control, the note beside the window that leads. Null outside it.
    PasteNote* Note(HWND beside);
    void SendToGroup(int padId, const std::string& padCode, const std::map<int, std::string>& texts, bool singleText);

    std::unique_ptr<PlayTools> m_media = std::make_unique<PlayTools>();
    PlayShots m_shots;
    std::map<HWND, Board> m_boards;
    // While it is open; it is modal, and goes with its play window.
    struct {
        LocationWindow* window = nullptr;
        base::LifetimeToken alive;
        std::string padCode;
    } m_location;
    PasteNote* m_note = nullptr;
    base::LifetimeToken m_noteAlive;
    base::Lifetime m_lifetime;
};

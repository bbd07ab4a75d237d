// The tools that the client opens over a play window: the paste board, with its note in group control, screenshots
// and the location window. The camera and the microphone are MediaTools'. UI thread.
#pragma once

#include "tools/PlayShots.h"
#include "tools/PlayWindowSink.h"
#include "tools/PlayedDevices.h"

#include <windows.h>

#include <map>
#include <utility>
#include <vector>

class LocationWindow;
class PasteBoard;
class PasteNote;

class DeviceTools : public PlayedDevices {
public:
    explicit DeviceTools(PlayWindowSink& windows, ShotUpload upload = {});
    ~DeviceTools() override;

    // For the program's end.
    void Stop();

    void ShowGps(const std::string& padCode);
    // `windowType` is the window's uType.
    void ReqScreenShot(const std::string& padCode, int windowType, int rotation);
    // A simple board has the saved texts alone, without the editor of many lines.
    void ShowClipboard(const std::string& padCode, int padId, int screenDirect, bool simple);
    // A paste board that is showing reads the saved texts again.
    void RefreshClipboard(const std::string& padCode, int screenDirect);
    void ClosePasteBoard(const std::string& padCode);
    // The window of one device now shows another.
    void UpdatePadInfo(const std::string& formerCode, const std::string& padCode);

    // PlayedDevices
    std::vector<PadInfo> Group() const override;
    int SecondWindowPadId() const override;
    void SendClipboardText(int padId, const std::string& padCode, const std::string& text) override;
    void SendClipboardTexts(int padId, const std::string& padCode, const std::map<int, std::string>& texts) override;
    HWND WindowOf(const std::string& padCode) const override;
    HWND AnsweringOwner(HWND window) const override;
    void SendVideo(const std::string& padCode, int kind, std::string_view frame) override;
    void SendAudio(const std::string& padCode, int kind, std::string_view frame) override;
    void SendLocation(const std::string& padCode, float longitude, float latitude) override;

private:
    struct Board {
        PasteBoard* board;
        base::LifetimeToken alive;

        // Harmless once the user has closed it.
        void Close() const;
    };

    PasteBoard* BoardOf(HWND window) const;
    // In group control, the note beside the window that leads. Null outside it.
    PasteNote* Note(HWND beside);
    void SendToGroup(int padId, const std::string& padCode, const std::map<int, std::string>& texts, bool singleText);

    PlayWindowSink& m_windows;
    PlayShots m_shots;
    std::map<HWND, Board> m_boards;
    // Boards that group control let go of while their windows stayed; still open, and closed at the end.
    std::vector<std::pair<HWND, Board>> m_dropped;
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

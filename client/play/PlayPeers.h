// What playing needs of the client's other features. client/app replaces each peer before the first window is made;
// as they stand here they do nothing. UI thread.
#pragma once

#include "base/Singleton.h"
#include "play/PlayTarget.h"
#include "service/PadInfo.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

// The device centre. It shows the outcome of the commands itself.
class PlayDeviceList {
public:
    virtual ~PlayDeviceList() = default;

    virtual std::vector<PadInfo> GetSelectedPads() const { return {}; }
    // The nearest Android device in the list; -1 at its end.
    virtual int GetNextPadId(int /*padId*/, bool /*previous*/) const { return -1; }
    virtual void MarkPlaying(int /*padId*/, bool /*playing*/) {}
    // While a play start waits for the service.
    virtual void SetBusy(bool /*busy*/) {}
    // Answers false when the service says that one of the devices is restarting. When the service cannot be asked,
    // play goes on: the play window tells of a restart itself. No answer when the reply is the page's to handle.
    virtual void CheckRestarting(const std::set<std::string>& /*padCodes*/,
                                 const std::function<void(bool mayPlay)>& /*answer*/) {}

    // Always answers: with the JSON text that a deep restart needs, or with an empty one when none is on offer.
    virtual void RequestRebootOptions(const PadInfo& /*pad*/,
                                      const std::function<void(const std::string& options)>& answer) {
        answer("");
    }
    // With such a text a deep restart, with an empty one an ordinary restart.
    virtual void RebootPad(const PadInfo& /*pad*/, const std::string& /*options*/) {}
    virtual void ResetPad(const PadInfo& /*pad*/) {}
};

// The tools that the client opens for a play window.
class PlayTools {
public:
    virtual ~PlayTools() = default;

    // Play windows disable their paste board and screenshot buttons unless it is true, and the location button
    // unless the second is.
    virtual bool IsAvailable() const { return false; }
    virtual bool IsGpsAvailable() const { return false; }

    virtual void ShowGps(const std::string& /*padCode*/) {}
    // `windowType` is the window's uType.
    virtual void ReqScreenShot(const std::string& /*padCode*/, int /*windowType*/, int /*rotation*/) {}
    // A simple board has the saved texts alone, without the editor of many lines.
    virtual void ShowClipboard(const std::string& /*padCode*/, int /*padId*/, int /*screenDirect*/, bool /*simple*/) {}
    // A paste board that is showing reads the saved texts again.
    virtual void RefreshClipboard(const std::string& /*padCode*/, int /*screenDirect*/) {}
    virtual void ClosePasteBoard(const std::string& /*padCode*/) {}
    // The window of one device now shows another.
    virtual void UpdatePadInfo(const std::string& /*formerCode*/, const std::string& /*padCode*/) {}
};

// The PC's camera and microphone, for the devices that ask for them.
class PlayMedia {
public:
    virtual ~PlayMedia() = default;

    virtual void ShowCamera(const std::string& /*padCode*/, const channel::CameraRequest& /*request*/) {}
    virtual void ShowMicroPhone(const std::string& /*padCode*/, const channel::MicrophoneRequest& /*request*/) {}
    // The device no longer has that window: its captures end.
    virtual void StopCapture(const std::string& /*padCode*/) {}
};

// One window driving many devices, and the client's own players behind that.
class GroupControl {
public:
    virtual ~GroupControl() = default;

    // Hosts the windows while synchronised mode is on; null otherwise.
    virtual PlayTarget* SyncTarget() { return nullptr; }
    // -1 without a second window.
    virtual int GetSecondPlayPadId() const { return -1; }
    // The device whose window leads; -1 outside group control. Camera and microphone frames and locations sent to
    // that window's device reach every device of the group.
    virtual int GetMainPlayPadId() const { return -1; }
    // Whom the main window's keys are saved for: every device of the group but the second window's.
    virtual std::vector<int> GetGroupUserPadIds() const { return {}; }
    // While the players are being closed.
    virtual bool IsBusy() const { return false; }
    virtual void CloseAllPlayers() {}
    // The device's player within the client ends, and it follows the group no more.
    virtual void RemovePlayer(int /*padId*/) {}
    // Makes that device the one that leads.
    virtual void RestartCapture(int /*padId*/) {}
    // False, with nothing sent, unless that device's window leads the group.
    virtual bool SendClipboardToPads(int /*padId*/, const std::map<int, std::string>& /*texts*/) { return false; }
};

struct PlayPeers : vokt::singleton<PlayPeers> {
    std::unique_ptr<PlayDeviceList> devices = std::make_unique<PlayDeviceList>();
    std::unique_ptr<PlayTools> tools = std::make_unique<PlayTools>();
    std::unique_ptr<PlayMedia> media = std::make_unique<PlayMedia>();
    std::unique_ptr<GroupControl> group = std::make_unique<GroupControl>();
    std::function<bool(int padId)> isMacroRunning = [](int) { return false; };
    // The file of the advert that a window of that screen direction shows while it loads; empty for none.
    std::function<std::string(int screenDirect)> loadingImage = [](int) { return std::string(); };
};

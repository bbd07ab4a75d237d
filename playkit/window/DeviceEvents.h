// What a play window does about each event of its device. UI thread only.
#pragma once

#include "session/SessionWindow.h"
#include "toolbar/PlayToolbar.h"
#include "window/Connection.h"
#include "window/GroupCheck.h"
#include "window/LoadingScreen.h"
#include "window/StatusView.h"
#include "window/UserInput.h"

namespace playkit {

// Known to WndBridge for as long as it lives.
class DeviceEvents final : public SessionWindow {
public:
    // Passed and kept by value, but a copy holds the same references, so each part has to outlive
    // the DeviceEvents.
    struct Parts {
        Connection& connection;
        StatusView& status;
        LoadingScreen& loading;
        GroupCheck& groupCheck;
        PlayToolbar& toolbar;
        ImeBridge& ime;
    };

    DeviceEvents(PlayWindow& window, Parts parts);
    ~DeviceEvents();
    // The bridge knows the object by its address. A copy would never have been registered, yet its
    // destructor would unregister it.
    DeviceEvents(const DeviceEvents&) = delete;
    DeviceEvents& operator=(const DeviceEvents&) = delete;

    // Read from the state at each call, so the code follows when the window goes over to another
    // device.
    std::string PadCode() const override { return m_window.State().pad.padCode; }
    // Null while the session holds no player. The pointer does not keep the player alive, so it is
    // for use at once and not for storing.
    const YunPlayer* CurrentPlayer() const override { return m_window.Session().Get().get(); }

    void OnRecvControlAuth(int mode) override;
    // Also called by OnRecvControlAuth as its first step.
    void OnRecvControlAuthChangeNotify(int mode) override;
    void OnRecvDisconnect(int code) override;
    void OnRecvOpenCamera(int type, int open, int width, int height) override;
    void OnRecvOpenMicrophone(int type, int open) override;
    void OnRecvNetworkDelay(int milliseconds) override;
    void OnRecvForceControl(int value) override;
    void OnRecvControlTime(int secondsLeft) override;
    void OnRecvCopyToast(int result, stream::PasteTime sent) override;
    void OnRecvCopyFromRemote(const std::string& json) override;
    void OnRecvOutputCursor(int state) override;
    void UpdateKeyboardButton(int keyboardType) override;

private:
    PlayWindow& m_window;
    Parts m_parts;
};

} // namespace playkit

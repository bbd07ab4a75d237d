// A play window as its streaming session sees it. Called on the UI thread.
#pragma once

#include "stream/PasteAnswers.h"

#include <string>

namespace playkit {

class YunPlayer;

class SessionWindow {
public:
    virtual std::string PadCode() const = 0;
    // Null when there is none. Only this player's events are delivered, never those of an earlier one.
    virtual const YunPlayer* CurrentPlayer() const = 0;

    // The device accepted the login. `mode` is 1 when the window controls it.
    virtual void OnRecvControlAuth(int mode) = 0;
    virtual void OnRecvControlAuthChangeNotify(int mode) = 0;
    virtual void OnRecvDisconnect(int code) = 0;
    virtual void OnRecvOpenCamera(int type, int open, int width, int height) = 0;
    virtual void OnRecvOpenMicrophone(int type, int open) = 0;
    virtual void OnRecvNetworkDelay(int milliseconds) = 0;
    virtual void OnRecvForceControl(int value) = 0;
    virtual void OnRecvControlTime(int secondsLeft) = 0;
    virtual void OnRecvCopyToast(int result, stream::PasteTime sent) = 0;
    virtual void OnRecvCopyFromRemote(const std::string& json) = 0;
    virtual void OnRecvOutputCursor(int state) = 0;
    virtual void UpdateKeyboardButton(int keyboardType) = 0;

protected:
    ~SessionWindow() = default;
};

} // namespace playkit

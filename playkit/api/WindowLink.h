// How a host reaches one play window: from any thread, and safely before the window exists and after it has gone.
#pragma once

#include "base/Guarded.h"
#include "model/SessionSlot.h"

#include <functional>

namespace playkit {

class PlayWnd;

class WindowLink : public std::enable_shared_from_this<WindowLink> {
public:
    // UI thread. Attach again when the window has switched to another device.
    void Attach(PlayWnd& window);
    void Detach() { m_target.Exchange({}); }
    PlayWnd* Window() const { return m_target.Lock()->window; }

    // Any thread.
    std::optional<std::string> PadCode() const;
    // Null unless the window's session is connected.
    std::shared_ptr<YunPlayer> Online() const;
    // Runs on the UI thread, if the window exists both now and then.
    void Post(std::function<void(PlayWnd&)> work);
    // Likewise, if the window's session is connected then.
    void PostToDevice(std::function<void(YunPlayer&)> send);

private:
    struct Target {
        PlayWnd* window = nullptr;
        const SessionSlot* session = nullptr;
        std::string padCode;
    };

    base::Guarded<Target> m_target;
};

} // namespace playkit

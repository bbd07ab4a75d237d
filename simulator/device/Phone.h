// A simulated phone (docs/simulated-phones.md): listens for players, streams its screen to each, and notes their input.
// Any thread.
#pragma once

#include "base/DeviceEndpoints.h"
#include "device/Listener.h"
#include "device/Viewer.h"

#include <list>

namespace sim {

// 0 lets the session play the phone; anything else is the code with which it is refused.
using AccessCheck = std::function<int(const std::string& padCode, const std::string& session)>;

class Phone {
public:
    // Without a check every session is welcome.
    explicit Phone(std::string padCode, AccessCheck checkAccess = {});

    const std::string& PadCode() const { return m_padCode; }
    // One entry in each list, on 127.0.0.1.
    const DeviceEndpoints& Endpoints() const { return m_endpoints; }
    std::size_t ViewerCount() const;

    // What has arrived, oldest first, as an array: everything, or the records of one kind.
    Json::Value Input(std::string_view kind = {}) const;
    // What the camera or the microphone has sent, as docs/simulated-phones.md says; `kind` is "video" or "audio".
    std::string Media(std::string_view kind) const;
    // The arrival of each record of the whole input, in milliseconds since 1970.
    Json::Value InputTimes() const;
    // The arrival of the `count`-th record of that kind, counted from 1, once it is there.
    std::optional<std::int64_t> ArrivalOf(std::string_view kind, std::size_t count) const;
    // The screen as a portrait JPEG.
    std::string Screenshot();
    void Observe(PhoneObservers observers);

    // Makes the phone do something, as in {"kind": "rotate", "rotation": 1}. False for an unknown kind or a bad value.
    bool Apply(const Json::Value& event);
    // Clears the screen and drops every connection.
    void Restart();
    // Also forgets the input and undoes every event.
    void Reset();

private:
    // Device lists ask for every screenshot again and again.
    struct LastScreenshot {
        Scene scene;
        std::chrono::sys_time<std::chrono::minutes> minute;
        std::string jpeg;
    };

    void Accept(net::Socket socket, wire::Transport transport);
    int Admit(const wire::Hello& hello, wire::Transport transport);

    // Each is false when the event is not of its sort.
    bool ApplySetting(std::string_view kind, const Json::Value& event);
    bool ApplyFault(std::string_view kind, const Json::Value& event);

    void SetTransport(wire::Transport transport, Listener::State state);
    void ForEachViewer(const std::function<void(Viewer&)>& action);

    const std::string m_padCode;
    const AccessCheck m_checkAccess;
    DeviceEndpoints m_endpoints;
    base::Guarded<PhoneState> m_state;
    base::Guarded<LastScreenshot> m_screenshot;
    base::Guarded<std::list<Viewer>> m_viewers;
    // Last, so that nobody is accepted while the rest goes.
    base::Guarded<std::map<wire::Transport, Listener>> m_listeners;
};

} // namespace sim

// One endpoint of a simulated phone, on the loopback address. Accepts on a thread of the system's wait pool, so that a
// thousand idle phones need no thousand threads. Any one thread at a time may call it.
#pragma once

#include "stream/net/Socket.h"

#include <functional>

namespace sim {

class Listener {
public:
    // Listens on a free port.
    explicit Listener(std::function<void(net::Socket)> onAccepted);
    ~Listener() { StopAccepting(); }

    std::uint16_t Port() const { return m_port; }
    // A listener that is down refuses connections but keeps its port.
    void SetUp(bool up);

private:
    static void CALLBACK OnActivity(void* self, BOOLEAN timedOut);

    void Bind();
    void StopAccepting();

    const std::function<void(net::Socket)> m_onAccepted;
    std::uint16_t m_port = 0;
    net::Socket m_socket;
    base::UniqueHandle m_activity;
    HANDLE m_wait = nullptr;
};

} // namespace sim

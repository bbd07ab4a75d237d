// One endpoint of a simulated phone, on the loopback address. Accepts on a thread of the system's wait pool, so that a
// thousand idle phones need no thousand threads, and looks for a connection once a second on the system's timer
// thread. Any one thread at a time may call it.
#pragma once

#include "stream/net/Socket.h"

#include <functional>
#include <mutex>
#include <vector>

namespace sim {

class Listener {
public:
    // Listens on a free port.
    explicit Listener(std::function<void(net::Socket)> onAccepted);
    ~Listener() { StopAccepting(); }

    // How it meets a connection. Whichever, it keeps its port.
    enum class State {
        Up,
        Down,   // refuses it
        Silent, // lets the system take it, and never answers
        Full,   // leaves it waiting for an answer to its first packet, as a listen queue that is full does
    };

    std::uint16_t Port() const { return m_port; }
    void Set(State state);
    void SetUp(bool up) { Set(up ? State::Up : State::Down); }

private:
    static void CALLBACK OnActivity(void* self, BOOLEAN timedOut);

    void Bind();
    void StopAccepting();
    void FillQueue();

    const std::function<void(net::Socket)> m_onAccepted;
    std::uint16_t m_port = 0;
    net::Socket m_socket;
    base::UniqueHandle m_activity;
    HANDLE m_wait = nullptr;
    HANDLE m_look = nullptr;
    // The event's wait and the look take turns.
    std::mutex m_accepting;
    State m_state = State::Down;
    // What fills the queue of a full listener.
    std::vector<net::Socket> m_queued;
};

} // namespace sim

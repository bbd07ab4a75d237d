// Puts an HTTP or HTTPS server on a loopback port, a free one or that of an earlier run, and runs it on a thread of
// its own.
#pragma once

#include <httplib.h>

#include <thread>

namespace sim {

class LoopbackServer {
public:
    // Connections are accepted from here on, and wait for Start. Port 0 takes a free one. Throws std::runtime_error
    // without a port.
    LoopbackServer(httplib::Server& server, const std::string& scheme, int port = 0);
    ~LoopbackServer();

    // "https://127.0.0.1:port"
    const std::string& Address() const { return m_address; }
    // Once the server has its paths.
    void Start();
    // Until the server fails.
    void Wait() { m_thread.join(); }

private:
    httplib::Server& m_server;
    std::string m_address;
    std::jthread m_thread;
};

} // namespace sim

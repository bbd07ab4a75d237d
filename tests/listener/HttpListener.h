// A real HTTP server on loopback that keeps the requests it gets. Its handlers run on its own threads.
#pragma once

#include "base/Guarded.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace test {

class HttpListener {
public:
    // Without a handler every request is answered with an empty 200.
    // An idle connection is closed after keepAlive; stopping waits for that.
    explicit HttpListener(httplib::Server::Handler handler = {},
                          std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                          std::chrono::seconds keepAlive = std::chrono::seconds(1));
    ~HttpListener();

    int Port() const { return m_port; }
    // Without a trailing slash.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Oldest first. A request is kept before its handler runs.
    std::vector<httplib::Request> Requests() const { return m_requests.Snapshot(); }
    // Those that have been accepted and not yet closed by either side.
    int OpenConnections() const { return *m_open; }

private:
    base::Guarded<std::vector<httplib::Request>> m_requests;
    std::shared_ptr<std::atomic<int>> m_open = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace test

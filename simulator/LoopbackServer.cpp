#include "simulator/LoopbackServer.h"

#include "base/Threads.h"

#include <future>
#include <list>

namespace sim {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kRequestsPerConnection = 1000;
// A port that an ended run held is free again once the system has closed that run's sockets.
constexpr auto kPortPatience = std::chrono::seconds(20);
constexpr auto kPortRetry = std::chrono::milliseconds(100);

// A fixed pool would be used up by idle connections and delayed replies.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        m_connections.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_connections.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { m_connections.clear(); }

private:
    std::list<std::future<void>> m_connections;
};

int BindTo(httplib::Server& server, int port) {
    if (port == 0)
        return server.bind_to_any_port(kLoopback);
    const auto giveUp = std::chrono::steady_clock::now() + kPortPatience;
    while (!server.bind_to_port(kLoopback, port)) {
        if (std::chrono::steady_clock::now() > giveUp)
            return -1;
        std::this_thread::sleep_for(kPortRetry);
    }
    return port;
}

} // namespace

LoopbackServer::LoopbackServer(httplib::Server& server, const std::string& scheme, int port) : m_server(server) {
    // httplib takes over the queue.
    server.new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    server.set_tcp_nodelay(true).set_keep_alive_max_count(kRequestsPerConnection);
    port = BindTo(server, port);
    if (port < 0)
        throw std::runtime_error("cannot listen for " + scheme);
    m_address = scheme + "://" + kLoopback + ':' + std::to_string(port);
}

LoopbackServer::~LoopbackServer() {
    // httplib ignores a stop that comes before it listens.
    while (m_thread.joinable() && !m_server.is_running())
        std::this_thread::yield();
    m_server.stop();
}

void LoopbackServer::Start() {
    m_thread = base::StartThread("sim_listener", [this](const std::stop_token&) { m_server.listen_after_bind(); });
}

} // namespace sim

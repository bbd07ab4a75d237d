#include "listener/HttpListener.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// Each connection is one task, which ends when the connection has closed.
class CountingQueue : public httplib::TaskQueue {
public:
    explicit CountingQueue(std::shared_ptr<std::atomic<int>> open) : m_open(std::move(open)) {}

    void enqueue(std::function<void()> task) override {
        ++*m_open;
        m_pool.enqueue([open = m_open, task = std::move(task)] {
            task();
            --*open;
        });
    }
    void shutdown() override { m_pool.shutdown(); }

private:
    std::shared_ptr<std::atomic<int>> m_open;
    httplib::ThreadPool m_pool{CPPHTTPLIB_THREAD_POOL_COUNT};
};

} // namespace

HttpListener::HttpListener(httplib::Server::Handler handler, std::unique_ptr<httplib::Server> server,
                           std::chrono::seconds keepAlive)
    : m_server(std::move(server)) {
    const auto keep = [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        m_requests.Lock()->push_back(request);
        if (handler)
            handler(request, reply);
    };
    m_server->Get(".*", keep).Post(".*", keep).Put(".*", keep);
    m_server->new_task_queue = [open = m_open] { return new CountingQueue(open); };
    m_server->set_keep_alive_timeout(keepAlive.count());
    m_server->set_tcp_nodelay(true);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    EXPECT_TRUE(WaitFor([this] { return m_server->is_running(); }));
}

HttpListener::~HttpListener() {
    m_server->stop();
}

} // namespace test

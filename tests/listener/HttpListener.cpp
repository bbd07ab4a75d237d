#include "listener/HttpListener.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

namespace test {

HttpListener::HttpListener(httplib::Server::Handler handler, std::unique_ptr<httplib::Server> server)
    : m_server(std::move(server)) {
    const auto keep = [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        m_requests.Lock()->push_back(request);
        if (handler)
            handler(request, reply);
    };
    m_server->Get(".*", keep).Post(".*", keep);
    // Stopping waits for idle connections to time out.
    m_server->set_keep_alive_timeout(1);
    m_server->set_tcp_nodelay(true);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    EXPECT_TRUE(WaitFor([this] { return m_server->is_running(); }));
}

HttpListener::~HttpListener() {
    m_server->stop();
}

} // namespace test

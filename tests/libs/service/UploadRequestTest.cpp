#include <winsock2.h>

#include "service/HttpUploadRequest.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <future>

namespace {

// A port on loopback that takes connections and never says a word: a TLS handshake with it waits for ever.
class SilentPort {
public:
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof(address);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(m_listener, 1);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() {
        if (m_peer != INVALID_SOCKET)
            closesocket(m_peer);
        closesocket(m_listener);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/pan/resumeUpload"; }

    // True once a client has connected and its first bytes wait unread.
    bool Greeted() {
        if (m_peer == INVALID_SOCKET && Readable(m_listener))
            m_peer = accept(m_listener, nullptr, nullptr);
        return m_peer != INVALID_SOCKET && Readable(m_peer);
    }

private:
    static bool Readable(SOCKET socket) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(socket, &set);
        timeval now{};
        return select(0, &set, nullptr, nullptr, &now) == 1;
    }

    struct Winsock {
        Winsock() {
            WSADATA data;
            WSAStartup(MAKEWORD(2, 2), &data);
        }
        ~Winsock() { WSACleanup(); }
    } m_winsock;
    SOCKET m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    SOCKET m_peer = INVALID_SOCKET;
    int m_port = 0;
};

} // namespace

TEST(UploadParts, EndAtOnceWhileTheirConnectionIsStillBeingMade) {
    const struct {
        const char* how;
        bool wanted;
        void (*end)(HttpUploadRequest& part, std::stop_source& worker);
    } ways[] = {
        {"paused", true, [](HttpUploadRequest& part, std::stop_source&) { part.ClearActive(); }},
        {"with the worker", true, [](HttpUploadRequest&, std::stop_source& worker) { worker.request_stop(); }},
        {"paused before it began", false, nullptr},
    };
    const upload::Form form{{"fileData", std::string(1024, 'x'), "part", "application/octet-stream"}};
    for (const auto& way : ways) {
        SilentPort server;
        base::HttpClient http;
        HttpUploadRequest part({}, [&] { return way.wanted; });
        std::stop_source worker;
        auto pending = std::async(std::launch::async,
                                  [&] { return part.UploadFile(http, server.Url(), form, 0, worker.get_token()); });
        if (way.end) {
            EXPECT_TRUE(test::WaitFor([&] { return server.Greeted(); })) << way.how;
            way.end(part, worker);
        }
        const bool ended = pending.wait_for(test::kPatience) == std::future_status::ready;
        worker.request_stop();
        EXPECT_TRUE(ended) << way.how;
        EXPECT_NE(pending.get().code, 0) << way.how;
    }
}

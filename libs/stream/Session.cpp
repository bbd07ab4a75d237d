#include "stream/Session.h"

#include "base/Log.h"
#include "base/Threads.h"
#include "stream/wire/Codes.h"

namespace stream {
namespace {

using namespace std::chrono_literals;

// For each address of an endpoint, the name search included: long enough for the SYN that Windows sends again after
// 3 seconds when the first one is lost. A stop ends the wait at once.
constexpr auto kConnectLimit = 5s;

constexpr std::chrono::milliseconds kReconnectPauses[] = {0ms, 200ms, 400ms};
// A connection that lasted this long earns a new set of attempts; one that keeps breaking runs out of them.
constexpr auto kStableTime = 10s;

net::Socket Dial(const StartSettings& start, const std::stop_token& stop) {
    net::Socket socket = net::Connect(start.ip, start.port, kConnectLimit, stop);
    if (socket && start.receiveBufferSize > 0)
        socket.SetOption(SOL_SOCKET, SO_RCVBUF, start.receiveBufferSize);
    return socket;
}

bool IsComplete(const StartSettings& start) {
    return !start.ip.empty() && (start.hello.transport != wire::Transport::WebRtc || !start.hello.mediaIp.empty());
}

} // namespace

int Session::Start(const std::stop_token& cancel, const std::function<void()>& opened) {
    const unsigned stopsBefore = m_stops;
    const StartSettings start = settings.Snapshot();
    if (OnOwnThread() || !IsComplete(start) || !shared.uplink.Lock()->Quality().HasVideo())
        return wire::code::kNotConfigured;

    auto thread = m_thread.Lock();
    Join(*thread);
    std::stop_source stopSource;
    m_stop.Exchange(stopSource);
    // A stop from another thread that came before the exchange is meant for this start as well.
    if (m_stops != stopsBefore)
        stopSource.request_stop();
    const std::stop_token stop = stopSource.get_token();
    const std::stop_callback cancelled(cancel, [stopSource]() mutable { stopSource.request_stop(); });

    const auto socket = std::make_shared<net::Socket>(Dial(start, stop));
    if (!*socket || stop.stop_requested()) {
        TS_LOG_WARNING("player %u cannot reach %s:%d", m_playerId, start.ip.c_str(), start.port);
        return wire::code::kUnreachable;
    }
    if (opened)
        opened();
    *thread = base::StartThread("stream", [this, socket, start, stop](const std::stop_token&) {
        m_threadId = GetCurrentThreadId();
        const int code = Stream(std::move(*socket), start, stop);
        if (!stop.stop_requested()) {
            TS_LOG_WARNING("player %u lost %s: 0x%X", m_playerId, start.hello.padCode.c_str(), code);
            m_listener.onDisconnected(code);
        }
        m_threadId = 0;
    });
    return wire::code::kNone;
}

void Session::Stop() {
    ++m_stops;
    m_stop.Snapshot().request_stop();
    if (!OnOwnThread())
        Join(*m_thread.Lock());
}

void Session::Join(std::jthread& thread) {
    m_stop.Snapshot().request_stop();
    thread = {};
}

int Session::Stream(net::Socket socket, const StartSettings& start, const std::stop_token& stop) {
    std::size_t attempts = 0;
    while (true) {
        if (socket) {
            const auto began = net::Clock::now();
            const auto ending = Connection(std::move(socket), shared, m_listener).Run(start.hello, stop);
            if (!ending.broken || !start.reconnectable)
                return ending.code;
            if (net::Clock::now() - began > kStableTime)
                attempts = 0;
        }
        if (attempts == std::size(kReconnectPauses) || !base::SleepFor(stop, kReconnectPauses[attempts]))
            return wire::code::kConnectionLost;
        m_listener.onReconnecting(static_cast<int>(++attempts));
        socket = Dial(start, stop);
    }
}

} // namespace stream

// The life of a data source's stream: its thread, which runs one connection after another. Any thread.
#pragma once

#include "stream/Connection.h"

#include <functional>
#include <thread>

namespace stream {

struct StartSettings {
    std::string ip;
    std::uint16_t port = 0;
    wire::Hello hello;
    bool reconnectable = false;
    int receiveBufferSize = 0; // 0 leaves it to the system
};

class Session {
public:
    Session(unsigned playerId, KXDataSourceListener& listener) : m_playerId(playerId), m_listener(listener) {}
    ~Session() { Stop(); }

    // 0 or a code of stream/wire/Codes.h. Waits while the connection opens, unless `cancel` is asked to stop; `opened`
    // runs on the caller's thread once it is open, before the stream's thread begins.
    int Start(const std::stop_token& cancel, const std::function<void()>& opened);
    void Stop();

    base::Guarded<StartSettings> settings;
    SharedState shared;

private:
    bool OnOwnThread() const { return m_threadId == GetCurrentThreadId(); }
    // Needs the lock of `m_thread`.
    void Join(std::jthread& thread);
    int Stream(net::Socket socket, const StartSettings& start, const std::stop_token& stop);

    const unsigned m_playerId;
    KXDataSourceListener& m_listener;
    // Apart from the thread, so that a stop can end a start that is still connecting, and a callback can stop.
    base::Guarded<std::stop_source> m_stop;
    std::atomic<unsigned> m_stops = 0;
    std::atomic<DWORD> m_threadId = 0;
    base::Guarded<std::jthread> m_thread;
};

} // namespace stream

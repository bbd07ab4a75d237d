// Debian's ffplay as a bare player to measure the viewer against: it reads a raw H.264 stream from a loopback socket
// of ours and shows it in a borderless window at a place and size of our choosing. A measuring instrument, no part of
// the product. One thread drives it; `Send` may come from any.
#pragma once

#include "device/Listener.h"
#include "stream/net/Link.h"
#include "stream/wire/Messages.h"

#include <windows.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class BarePlayer {
public:
    // Starts the player with its low-delay flags: no buffering, low delay, frame dropping, the video's own clock.
    // Throws when it cannot be started or does not connect.
    BarePlayer(const RECT& area, int framesPerSecond);
    // The player ends by itself once its stream has ended.
    ~BarePlayer();

    // Passes one Annex B access unit on, never waiting.
    void Send(const wire::Bytes& accessUnit);

    // Where the picture shows, on the screen.
    const RECT& Area() const { return m_area; }

private:
    void Accept(net::Socket socket);

    const RECT m_area;
    std::mutex m_mutex;
    std::condition_variable m_accepted;
    std::shared_ptr<net::Link> m_link; // Guarded by `m_mutex` until accepted, then fixed.
    sim::Listener m_listener;
    // The link sends on what the socket did not take at once only while it receives.
    std::jthread m_pump;
};

#include "BarePlayer.h"

#include "base/Process.h"
#include "base/Text.h"
#include "base/Threads.h"
#include "bench/Bench.h"

#include <string>

namespace {

using namespace std::chrono_literals;

// Debian's package "ffmpeg", which ./dev installs.
constexpr const char* kProgram = "/usr/bin/ffplay";
constexpr auto kConnectLimit = 30s;

std::vector<std::string> Arguments(const RECT& area, int framesPerSecond, std::uint16_t port) {
    return {"-hide_banner", "-loglevel", "quiet", "-fflags", "nobuffer", "-flags", "low_delay", "-framedrop", "-sync",
            "video",
            // A raw stream carries no times of its own: the demuxer numbers its frames at this rate.
            "-f", "h264", "-framerate", std::to_string(framesPerSecond), "-an", "-noborder", "-autoexit",
            "-window_title", "bare player", "-left", std::to_string(area.left), "-top", std::to_string(area.top), "-x",
            std::to_string(area.right - area.left), "-y", std::to_string(area.bottom - area.top),
            base::Format("tcp://127.0.0.1:%u", unsigned{port})};
}

} // namespace

BarePlayer::BarePlayer(const RECT& area, int framesPerSecond)
    : m_area(area), m_listener([this](net::Socket socket) { Accept(std::move(socket)); }) {
    // Wine starts a program of the host without a process of its own, so there is no handle to wait on or to end.
    bench::Require(base::StartProcess(kProgram, Arguments(area, framesPerSecond, m_listener.Port())).has_value(),
                   std::string(kProgram) + " cannot be started; ./dev installs it");
    std::unique_lock lock(m_mutex);
    bench::Require(m_accepted.wait_for(lock, kConnectLimit, [this] { return m_link != nullptr; }),
                   "ffplay does not connect");
    m_listener.Set(sim::Listener::State::Down);
    m_pump = base::StartThread("bare_player_feed", [link = m_link](const std::stop_token& stop) {
        const std::stop_callback close(stop, [&] { link->Close(); });
        while (!stop.stop_requested() && link->GetStatus() == net::Link::Status::Open)
            link->Receive(net::Clock::now() + 1s);
    });
}

BarePlayer::~BarePlayer() {
    m_pump.request_stop();
}

void BarePlayer::Accept(net::Socket socket) {
    const std::scoped_lock lock(m_mutex);
    if (m_link)
        return;
    m_link = std::make_shared<net::Link>(std::move(socket));
    m_accepted.notify_one();
}

void BarePlayer::Send(const wire::Bytes& accessUnit) {
    std::shared_ptr<net::Link> link;
    {
        const std::scoped_lock lock(m_mutex);
        link = m_link;
    }
    if (link)
        link->Send(accessUnit);
}

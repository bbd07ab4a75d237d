// A simulated phone's side of one player's connection, served by a thread of its own. Any thread may call it.
#pragma once

#include "device/Caster.h"
#include "stream/wire/Codec.h"

namespace sim {

class Viewer {
public:
    // 0 admits the player; anything else is the code with which it is refused.
    using Admit = std::function<int(const wire::Hello&)>;

    Viewer(net::Socket socket, wire::Transport transport, Admit admit, base::Guarded<PhoneState>& phone);

    wire::Transport Transport() const { return m_transport; }
    // Admitted, and not yet told to go.
    bool IsWatching() const { return m_live.Lock()->caster != nullptr; }
    bool IsFinished() const { return m_live.Lock()->link == nullptr; }

    // These three do nothing unless the player is watching.
    void Send(std::span<const std::uint8_t> bytes);
    void DamageNextFrame();
    // Ends the video and sends these bytes last; the player is left to hang up.
    void SendLast(std::span<const std::uint8_t> bytes);

    // Closes the connection without a word.
    void Drop();

private:
    struct Live {
        std::unique_ptr<net::Link> link;
        std::unique_ptr<Caster> caster;
    };

    void Serve(net::Link& link, const std::stop_token& stop);
    void Greet(const wire::Hello& hello);
    void Answer(const wire::PlayerMessage& message);

    const wire::Transport m_transport;
    const Admit m_admit;
    base::Guarded<PhoneState>& m_phone;
    base::Guarded<Live> m_live;

    // The thread's own.
    enum class Stage { Stranger, Admitted, Refused } m_stage = Stage::Stranger;
    wire::VideoRequest m_video;

    std::jthread m_thread;
};

} // namespace sim

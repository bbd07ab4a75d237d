/*
 * Serves one connection on its own thread: the thread reads messages, admits or refuses the player
 * on its Hello, and then answers what follows, while other threads may send or drop. The link and
 * the caster share one lock, and a caster exists just while the player is watching. Where both
 * locks are held, m_live is taken before the phone; the opposite order could deadlock.
 */
#include "device/Viewer.h"

#include "base/Threads.h"

namespace sim {
namespace {

using namespace std::chrono_literals;

// A player answers a ping every second.
constexpr auto kSilenceLimit = 15s;
constexpr auto kStallPoll = 20ms;

} // namespace

Viewer::Viewer(net::Socket socket, wire::Transport transport, Admit admit, base::Guarded<PhoneState>& phone)
    : m_transport(transport),
      m_admit(std::move(admit)),
      m_phone(phone),
      m_live(Live{std::make_unique<net::Link>(std::move(socket))}) {
    // Started once all other members exist. As the last member, the thread is also stopped and
    // joined before they are destroyed.
    m_thread = base::StartThread("phone_viewer", [this](const std::stop_token& stop) {
        // The lock ends with this line, but the reference stays good, because this thread alone
        // resets the link, after Serve.
        net::Link& link = *m_live.Lock()->link;
        Serve(link, stop);
        auto live = m_live.Lock();
        // The caster was built on the link, so it goes first. The null link then makes IsFinished
        // true.
        live->caster.reset();
        live->link.reset();
    });
}

void Viewer::Send(std::span<const std::uint8_t> bytes) {
    if (const auto live = m_live.Lock(); live->caster)
        live->link->Send(bytes);
}

void Viewer::DamageNextFrame() {
    if (const auto live = m_live.Lock(); live->caster)
        live->caster->DamageNextFrame();
}

void Viewer::SendLast(std::span<const std::uint8_t> bytes) {
    if (const auto live = m_live.Lock(); live->caster) {
        // With the caster gone, Send and Answer put nothing more on the link after these bytes.
        live->caster.reset();
        live->link->Send(bytes);
    }
}

void Viewer::Drop() {
    if (const auto live = m_live.Lock(); live->link)
        live->link->Close();
}

void Viewer::Serve(net::Link& link, const std::stop_token& stop) {
    const std::stop_callback closeOnStop(stop, [&link] { link.Close(); });
    wire::Decoder<wire::PlayerMessage> messages;
    while (!messages.Failed()) {
        const auto bytes = link.Receive(net::Clock::now() + kSilenceLimit);
        // Bytes that came in before a stall wait here and are handled after it. The phone is
        // unlocked while sleeping, so others can end the stall, and the silence limit starts anew
        // with the next Receive.
        while (m_phone.Lock()->stalled && link.GetStatus() == net::Link::Status::Open)
            base::SleepFor(stop, kStallPoll);
        if (bytes.empty())
            return;

        messages.Append(bytes);
        while (const auto message = messages.Next()) {
            const auto* hello = std::get_if<wire::Hello>(&*message);
            // Hello must come first and only once: a Pong from a stranger or a second Hello ends
            // the connection, as does anything after a refusal.
            if ((hello != nullptr) != (m_stage == Stage::Stranger) || m_stage == Stage::Refused)
                return;
            if (hello)
                Greet(*hello);
            else
                Answer(*message);
        }
    }
}

void Viewer::Greet(const wire::Hello& hello) {
    // Called before either lock is taken here.
    const int refusal = m_admit(hello);
    m_stage = refusal == 0 ? Stage::Admitted : Stage::Refused;

    // Held to the end, so that no other thread's Send gets in before the welcome.
    const auto live = m_live.Lock();
    if (m_stage == Stage::Refused) {
        live->link->Send(wire::Encode(wire::Goodbye{refusal}));
        return;
    }
    auto phone = m_phone.Lock();
    phone->Take(hello, m_video);
    live->link->Send(wire::Encode(wire::Welcome{phone->controlMode}));
    live->link->Send(wire::Encode(wire::KeyboardType{phone->keyboardType}));
    live->caster = std::make_unique<Caster>(*live->link, m_phone);
}

void Viewer::Answer(const wire::PlayerMessage& message) {
    // The observer is copied and runs without the phone's lock, so it may look at the phone
    // itself.
    if (const auto observer = m_phone.Lock()->observers.onInput)
        observer(message);
    const auto live = m_live.Lock();
    auto phone = m_phone.Lock();
    // Comes before the caster test, so input is still noted after SendLast. A VideoRequest is
    // taken with the previous size, since m_video changes below.
    phone->Take(message, m_video);
    if (!live->caster)
        return;

    const auto reply = [&](const wire::DeviceMessage& answer) { live->link->Send(wire::Encode(answer)); };
    if (const auto* video = std::get_if<wire::VideoRequest>(&message))
        live->caster->Request(m_video = *video);
    else if (const auto* cast = std::get_if<wire::ScreenCast>(&message))
        live->caster->SetPaused(cast->on == 0);
    else if (std::holds_alternative<wire::KeyFrameRequest>(message))
        live->caster->SendKeyFrame();
    else if (const auto* pong = std::get_if<wire::Pong>(&message))
        reply(wire::Delay{phone->delayMs.value_or(Caster::MillisecondsSince(pong->token))});
    else if (std::holds_alternative<wire::PastedText>(message))
        reply(wire::PasteResult{phone->pasteResult});
    else if (std::holds_alternative<wire::KeyboardSwitch>(message))
        reply(wire::KeyboardType{phone->keyboardType});
}

} // namespace sim

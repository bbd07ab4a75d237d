#include "device/Caster.h"

#include "base/Threads.h"
#include "stream/wire/Codec.h"

namespace sim {
namespace {

using namespace std::chrono_literals;
using net::Clock;

constexpr auto kPingPeriod = 1s;
// A viewer that is this far behind gets no further frames until it has caught up.
constexpr std::size_t kBacklogLimit = 512 * 1024;

// What the encoder can make of a request. The level's number is dropped, since it alone changes no picture.
wire::VideoRequest Encodable(wire::VideoRequest video) {
    constexpr int kSmallestSide = 16;
    constexpr int kHighestFrameRate = 120;
    video.level = video.automatic = 0;
    video.width = std::max(video.width / 2 * 2, kSmallestSide);
    video.height = std::max(video.height / 2 * 2, kSmallestSide);
    video.frameRate = std::min(video.frameRate, kHighestFrameRate);
    return video;
}

// A slice that refers to a parameter set that cannot exist.
const wire::Bytes kUndecodable = {0x00, 0x00, 0x00, 0x01, 0x41, 0x98, 0x02, 0xAA, 0xAA, 0xAA, 0xAA};

} // namespace

Caster::Caster(net::Link& link, base::Guarded<PhoneState>& phone)
    : m_link(link),
      m_phone(phone),
      m_thread(base::StartThread("phone_caster", [this](const std::stop_token& stop) { Run(stop); })) {}

void Caster::Request(const wire::VideoRequest& video) {
    m_orders.Lock()->video = Encodable(video);
    m_ordered.notify_one();
}

void Caster::SetPaused(bool paused) {
    m_orders.Lock()->paused = paused;
    SendKeyFrame();
}

void Caster::SendKeyFrame() {
    m_orders.Lock()->keyFrame = true;
    m_ordered.notify_one();
}

void Caster::DamageNextFrame() {
    m_orders.Lock()->damage = true;
}

int Caster::MillisecondsSince(std::int64_t token) {
    const std::int64_t now = Clock::now().time_since_epoch().count();
    const Clock::duration elapsed(now - std::clamp<std::int64_t>(token, 0, now));
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(elapsed).count());
}

void Caster::Run(const std::stop_token& stop) {
    auto nextPing = Clock::now();
    auto nextFrame = nextPing;
    while (!stop.stop_requested()) {
        const auto wanted = [](const Orders& orders) { return orders.video && !orders.paused; };
        const Orders orders = m_orders.Snapshot();
        const bool stalled = m_phone.Lock()->stalled;
        const auto now = Clock::now();

        if (now >= nextPing) {
            nextPing = now + kPingPeriod;
            if (!stalled)
                m_link.Send(wire::Encode(wire::Ping{now.time_since_epoch().count()}));
        }
        if (wanted(orders) && now >= nextFrame) {
            // Keeps the beat through one late frame, but does not make up for a long pause.
            const auto period = Clock::duration(1s) / orders.video->frameRate;
            nextFrame = (now - nextFrame < period ? nextFrame : now) + period;
            if (!stalled && m_link.Backlog() < kBacklogLimit)
                SendFrame();
        }

        auto locked = m_orders.Lock();
        m_ordered.wait_until(locked.Lock(), stop, wanted(orders) ? std::min(nextFrame, nextPing) : nextPing,
                             [&] { return wanted(*locked) != wanted(orders); });
    }
}

void Caster::SendFrame() {
    Orders orders;
    {
        auto locked = m_orders.Lock();
        orders = *locked;
        locked->keyFrame = locked->damage = false;
    }
    const Scene scene = m_phone.Lock()->scene;
    const bool opening = m_frameNumber == 0 && !orders.damage;
    // Before the encoder is made, which takes longer than the rest of a viewer's start.
    const wire::Bytes sent = opening ? SendReadyOpening(*orders.video, scene) : wire::Bytes();
    if (!m_pipeline || m_pipeline->video != orders.video)
        m_pipeline.emplace(*orders.video);
    wire::VideoFrame frame =
        m_pipeline->encoder.Encode(m_pipeline->screen.Render(scene, ++m_frameNumber), orders.keyFrame);
    if (frame.data.empty())
        return;
    if (opening) {
        m_phone.Lock()->opening = OpeningFrame{*orders.video, scene, frame};
        // The encoder makes the same picture from the same screen, so this one is on its way already; were it
        // another, it goes too, and the viewer starts again from it.
        if (frame.data == sent)
            return;
    }
    if (orders.damage)
        frame.data = kUndecodable;
    Send(frame, scene.rotation, m_frameNumber);
}

wire::Bytes Caster::SendReadyOpening(const wire::VideoRequest& video, const Scene& scene) {
    std::optional<wire::VideoFrame> ready;
    if (const auto phone = m_phone.Lock();
        phone->opening && phone->opening->video == video && phone->opening->scene == scene)
        ready = phone->opening->frame;
    if (!ready)
        return {};
    Send(*ready, scene.rotation, m_frameNumber + 1);
    return std::move(ready->data);
}

void Caster::Send(const wire::VideoFrame& frame, int rotation, std::uint16_t frameNumber) {
    if (std::exchange(m_sentRotation, rotation) != rotation)
        m_link.Send(wire::Encode(wire::Rotation{rotation}));
    const wire::Bytes packet = wire::Encode(frame);
    if (const auto observer = m_phone.Lock()->observers.onFrame)
        observer(frameNumber, frame);
    m_link.Send(packet);
}

} // namespace sim

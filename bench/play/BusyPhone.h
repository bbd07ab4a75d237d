// A simulated phone whose whole 720 x 1280 screen moves, and which keeps the frames that it has sent. Any thread.
#pragma once

#include "base/Json.h"
#include "bench/Bench.h"
#include "device/Phone.h"
#include "floor/VideoFloor.h"
#include "play/StandInClient.h"

class BusyPhone {
public:
    explicit BusyPhone(const bench::Stopwatch& clock) {
        m_phone.Apply(base::JsonObject({{"kind", "motion"}}));
        m_phone.Observe({.onFrame = [this, &clock](std::uint16_t number, const wire::VideoFrame& frame) {
            const auto sent = m_sent.Lock();
            sent->frames.push_back(frame);
            sent->times[number] = clock.Ms();
            if (sent->forward)
                sent->forward(frame);
        }});
    }

    // The same rate at every level, so that the quality setting does not matter.
    channel::PlayParams ParamsFor(const test::StandInClient& client, int framesPerSecond) const {
        channel::PlayParams params = client.ParamsFor(m_phone);
        params.H264 = "4096,4096,4096,4096";
        params.control_max_fps = framesPerSecond;
        params.log = 2;
        return params;
    }

    // Each frame sent from now on also goes there, on the phone's thread, at once. Empty to stop.
    void Forward(std::function<void(const wire::VideoFrame&)> to) { m_sent.Lock()->forward = std::move(to); }

    std::size_t FrameCount() const { return m_sent.Lock()->frames.size(); }
    double SentAtMs(std::uint16_t frameNumber) const { return m_sent.Lock()->times.at(frameNumber); }
    double FloorFrameMs() const { return bench::FloorFrameMs(m_sent.Snapshot().frames); }
    // One pass of the floor over the first frames sent.
    double FloorPassMs(std::size_t frames) const {
        const std::vector<wire::VideoFrame> sent = m_sent.Snapshot().frames;
        return bench::FloorPassMs(std::span(sent).first(std::min(frames, sent.size())));
    }

    // A stalled phone neither sends nor reads; a viewer gives up after 5 seconds of it.
    void Stall(bool on) { m_phone.Apply(base::JsonObject({{"kind", "stall"}, {"on", on}})); }

private:
    struct Sent {
        std::vector<wire::VideoFrame> frames;
        std::map<std::uint16_t, double> times;
        std::function<void(const wire::VideoFrame&)> forward;
    };

    base::Guarded<Sent> m_sent;
    sim::Phone m_phone{"PAD0001"};
};

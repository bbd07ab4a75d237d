// Sends one viewer its video and its pings, from a thread of its own. Any thread may call it.
#pragma once

#include "device/PhoneState.h"
#include "device/VideoEncoder.h"
#include "stream/net/Link.h"

#include <thread>

namespace sim {

class Caster {
public:
    Caster(net::Link& link, base::Guarded<PhoneState>& phone);

    // The first request starts the video.
    void Request(const wire::VideoRequest& video);
    void SetPaused(bool paused);
    void SendKeyFrame();
    // The next frame cannot be decoded.
    void DamageNextFrame();

    // The time since the ping that carried this token.
    static int MillisecondsSince(std::int64_t token);

private:
    struct Orders {
        std::optional<wire::VideoRequest> video;
        bool paused = false;
        bool keyFrame = false;
        bool damage = false;
    };

    // What is made anew when the video's size or rates change.
    struct Pipeline {
        explicit Pipeline(const wire::VideoRequest& request)
            : video(request), screen(video.width, video.height), encoder(video) {}

        wire::VideoRequest video;
        Screen screen;
        VideoEncoder encoder;
    };

    void Run(const std::stop_token& stop);
    void SendFrame();
    // Sends the phone's opening frame when it shows what this viewer would see first; the data sent, or none.
    wire::Bytes SendReadyOpening(const wire::VideoRequest& video, const Scene& scene);
    void Send(const wire::VideoFrame& frame, int rotation, std::uint16_t frameNumber);

    net::Link& m_link;
    base::Guarded<PhoneState>& m_phone;
    base::Guarded<Orders> m_orders;
    std::condition_variable_any m_ordered;

    // The thread's own.
    std::optional<Pipeline> m_pipeline;
    std::uint16_t m_frameNumber = 0;
    int m_sentRotation = 0;

    std::jthread m_thread;
};

} // namespace sim

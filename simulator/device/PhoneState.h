// What a simulated phone shows, remembers and has been told to do. Shared, under one lock, by all of its viewers.
#pragma once

#include "device/Screen.h"
#include "stream/wire/Messages.h"

#include <json/value.h>

#include <deque>
#include <optional>

namespace sim {

// Called on the phone's threads, for measuring in-process.
struct PhoneObservers {
    // Just before a frame is sent.
    std::function<void(std::uint16_t frameNumber, const wire::VideoFrame&)> onFrame;
    // As soon as a message has arrived.
    std::function<void(const wire::PlayerMessage&)> onInput;
};

// A viewer's first frame, and the size and scene it shows.
struct OpeningFrame {
    wire::VideoRequest video;
    Scene scene;
    wire::VideoFrame frame;
};

struct PhoneState {
    // Notes the message and shows its effect. `video` gives the size in which its sender sees the screen.
    void Take(const wire::PlayerMessage& message, const wire::VideoRequest& video);

    Scene scene;
    // Oldest first, as docs/simulated-phones.md lists them.
    std::deque<Json::Value> input;
    // The camera's H.264 since its latest sequence parameters, and the microphone's ADTS frames, as the phone would
    // feed them to its decoders. Each starts again when it grows too long.
    std::string cameraStream;
    std::string microphoneStream;
    // When each record of `input` arrived: milliseconds of the system clock since 1970.
    std::deque<std::int64_t> inputTimes;
    PhoneObservers observers;
    // A phone that streams has a key frame ready for a viewer that joins. Kept from the latest viewer, it spares the
    // next one the wait for an encoder of its own to start, which is longer than the viewer's own start.
    std::optional<OpeningFrame> opening;
    int controlMode = 1;
    int keyboardType = 0;
    int pasteResult = 0;
    // Reported in place of the measured delay.
    std::optional<int> delayMs;
    // Neither reads nor sends, but keeps its connections.
    bool stalled = false;
    // The next players that it would let in are refused with this code instead, one fewer each time.
    int refusalsLeft = 0;
    int refusalCode = 0;
};

} // namespace sim

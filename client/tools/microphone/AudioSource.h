// Where the microphone's sound comes from: the PC's recording device, or a stand-in. An opened source delivers
// 16-bit stereo samples at 8,000 a second on a thread of its own, and stops and joins it when it is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace microphone {

class AudioSource {
public:
    virtual ~AudioSource() = default;
};

class AudioDriver {
public:
    using Samples = std::function<void(std::span<const std::uint8_t> samples)>;
    struct Opened {
        // Null on failure, and then nothing of it remains.
        std::unique_ptr<AudioSource> source;
        // The system's error code when it failed.
        int error = 0;
    };

    virtual ~AudioDriver() = default;

    virtual bool HasDevice() = 0;
    virtual Opened Open(Samples onSamples) = 0;
};

// The system's default recording device, through the wave-in functions.
std::unique_ptr<AudioDriver> MakeSystemAudioDriver();

} // namespace microphone

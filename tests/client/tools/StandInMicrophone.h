// A microphone for tests, which hands on buffers of a tone about as fast as a recording device fills them.
#pragma once

#include "base/Threads.h"
#include "microphone/AudioSource.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace test {

constexpr std::size_t kCaptureBuffer = 5120;

// Interleaved 16-bit stereo: a 440 Hz tone at half the full scale.
inline std::vector<std::uint8_t> Tone(std::size_t bytes, long& sample) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < bytes / 4; ++i, ++sample) {
        const auto value = static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * 440 * sample / 8000.0));
        for (int channel = 0; channel < 2; ++channel) {
            out.push_back(static_cast<std::uint8_t>(value & 0xFF));
            out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
        }
    }
    return out;
}

class StandInMicrophone : public microphone::AudioDriver {
public:
    bool hasDevice = true;
    int openError = 0;
    std::atomic<int> open = 0;

    bool HasDevice() override { return hasDevice; }
    Opened Open(Samples onSamples) override {
        if (openError != 0)
            return {nullptr, openError};
        return {std::make_unique<Source>(*this, std::move(onSamples)), 0};
    }

private:
    class Source : public microphone::AudioSource {
    public:
        Source(StandInMicrophone& driver, Samples onSamples) : m_driver(driver) {
            ++m_driver.open;
            m_thread = base::StartThread("stand-in microphone", [onSamples](std::stop_token stop) {
                long sample = 0;
                do
                    onSamples(Tone(kCaptureBuffer, sample));
                while (base::SleepFor(stop, std::chrono::milliseconds(40)));
            });
        }
        ~Source() override {
            m_thread = {};
            --m_driver.open;
        }

    private:
        StandInMicrophone& m_driver;
        std::jthread m_thread;
    };
};

} // namespace test

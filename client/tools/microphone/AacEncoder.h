// Encodes the microphone's sound, 16-bit stereo at 8,000 samples a second, to AAC frames with ADTS headers.
// One thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct AVCodecContext;

namespace microphone {

constexpr int kSampleRate = 8000;
constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;

// The 7-byte ADTS header of a low-complexity frame with `payloadSize` bytes, without a checksum.
std::array<std::uint8_t, 7> AdtsHeader(std::size_t payloadSize, int sampleRate, int channels);

class AacEncoder {
public:
    struct Close {
        void operator()(AVCodecContext* context) const;
    };
    using Context = std::unique_ptr<AVCodecContext, Close>;

    // Null when the encoder does not open.
    static std::unique_ptr<AacEncoder> Open();
    // `context` is open.
    explicit AacEncoder(Context context) : m_context(std::move(context)) {}

    // Each call takes exactly this many bytes of interleaved samples.
    std::size_t BlockBytes() const;
    // The frames that are ready, each with its header. The first calls give none while the encoder fills up.
    std::vector<std::string> Encode(std::span<const std::uint8_t> block);

private:
    Context m_context;
    std::int64_t m_samples = 0;
};

} // namespace microphone

// Collects the bytes of the capture buffers and hands them out in the blocks that the encoder takes, whatever the
// buffers' size. One thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace microphone {

class SampleQueue {
public:
    // At most this many blocks wait; older ones are dropped, as sound that comes too late is of no use.
    static constexpr std::size_t kMaxBlocks = 16;

    explicit SampleQueue(std::size_t blockSize) : m_blockSize(blockSize) {}

    void Push(std::span<const std::uint8_t> bytes);
    // The oldest whole block, if there is one.
    std::optional<std::vector<std::uint8_t>> Pop();
    std::size_t Waiting() const { return m_bytes.size(); }

private:
    const std::size_t m_blockSize;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace microphone

#include "microphone/SampleQueue.h"

namespace microphone {

void SampleQueue::Push(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    const std::size_t limit = m_blockSize * kMaxBlocks;
    if (m_bytes.size() > limit) {
        const std::size_t excess = (m_bytes.size() - limit + m_blockSize - 1) / m_blockSize * m_blockSize;
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(excess));
    }
}

std::optional<std::vector<std::uint8_t>> SampleQueue::Pop() {
    if (m_blockSize == 0 || m_bytes.size() < m_blockSize)
        return std::nullopt;
    std::vector<std::uint8_t> block(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_blockSize));
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_blockSize));
    return block;
}

} // namespace microphone

#include "cefbridge/engine/WebSocketCodec.h"

#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kOpcodeBits = 0x0F;
constexpr uint8_t kText = 1;
constexpr uint8_t kClose = 8;
constexpr uint8_t kMasked = 0x80;
constexpr uint8_t kTwoByteLength = 126;
constexpr uint8_t kEightByteLength = 127;
constexpr size_t kMaskBytes = 4;
constexpr uint64_t kLargestMessage = uint64_t{128} << 20;

size_t LengthBytes(uint8_t shortLength) {
    return shortLength == kEightByteLength ? 8 : shortLength == kTwoByteLength ? 2 : 0;
}

} // namespace

std::string EncodeTextFrame(std::string_view text) {
    const uint64_t size = text.size();
    const auto shortLength = static_cast<uint8_t>(size < kTwoByteLength ? size
                                                  : size <= UINT16_MAX  ? kTwoByteLength
                                                                        : kEightByteLength);
    std::string frame{static_cast<char>(kFinal | kText), static_cast<char>(kMasked | shortLength)};
    for (size_t byte = LengthBytes(shortLength); byte-- > 0;)
        frame += static_cast<char>(size >> (8 * byte));
    // A mask protects proxies, of which loopback has none. This one leaves the text as it is.
    return frame.append(kMaskBytes, '\0').append(text);
}

void WebSocketReader::ReadUpgrade() {
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    const size_t end = m_bytes.find(kHeadEnd);
    if (end == std::string::npos)
        return;
    m_state = m_bytes.starts_with("HTTP/1.1 101") ? State::Open : State::Ended;
    m_bytes.erase(0, end + kHeadEnd.size());
}

std::optional<std::string> WebSocketReader::Next() {
    if (m_state == State::Upgrading)
        ReadUpgrade();
    while (IsOpen() && m_bytes.size() >= 2) {
        const auto flags = static_cast<uint8_t>(m_bytes[0]);
        const auto shortLength = static_cast<uint8_t>(m_bytes[1]);
        const size_t head = 2 + LengthBytes(shortLength);
        if (m_bytes.size() < head)
            break;
        uint64_t length = head == 2 ? shortLength : 0;
        for (size_t byte = 2; byte < head; ++byte)
            length = length << 8 | static_cast<uint8_t>(m_bytes[byte]);

        const uint8_t opcode = flags & kOpcodeBits;
        if (opcode == kClose || (shortLength & kMasked) || length > kLargestMessage - m_fragments.size())
            m_state = State::Ended;
        if (HasEnded() || m_bytes.size() - head < length)
            break;
        const bool isData = opcode < kClose;
        if (isData)
            m_fragments.append(m_bytes, head, length);
        m_bytes.erase(0, head + length);
        if (isData && (flags & kFinal))
            return std::exchange(m_fragments, {});
    }
    return std::nullopt;
}

} // namespace engine

// Turns messages into packets and a byte stream back into messages. No socket, no Win32, no shared state.
#pragma once

#include "stream/wire/Messages.h"

#include <optional>
#include <span>

namespace wire {

// A packet is a type byte, the payload's length in 32 bits, and the payload.
inline constexpr std::size_t kHeaderSize = 5;
inline constexpr std::size_t kMaxPayload = 8 * 1024 * 1024;

// Whether a decoder would accept these values.
bool InRange(const VideoRequest& request);
bool InRange(const Touch& touch);

Bytes Encode(const PlayerMessage& message);
Bytes Encode(const DeviceMessage& message);

// Collects bytes as they arrive and hands out the whole messages among them.
template <class Message>
class Decoder {
public:
    void Append(std::span<const std::uint8_t> bytes);

    // Nothing when more bytes are needed, and for ever once `Failed`.
    std::optional<Message> Next();

    // The peer sent an unknown type, a wrong length or a value out of range.
    bool Failed() const { return m_failed; }

private:
    Bytes m_buffer;
    std::size_t m_consumed = 0;
    bool m_failed = false;
};

extern template class Decoder<PlayerMessage>;
extern template class Decoder<DeviceMessage>;

} // namespace wire

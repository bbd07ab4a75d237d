/*
 * Turns messages into packets, and a stream of bytes back into messages. A packet is a type byte,
 * which is the message's index in its variant, a 32-bit payload length and the payload. `Writer`
 * and `Reader` both walk a record's `Fields()`, which keeps the two directions alike. On the
 * receiving side, `Append` collects bytes in pieces of any size and `Next` takes whole messages
 * out, until a bad packet stops the decoder for good.
 */
#include "stream/wire/Codec.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace wire {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// `Fields()` must work on a const record for writing, and give references to the members for
// reading, since `Reader` fills them through it.
template <class T>
concept Record = requires(T record) {
    record.Fields();
};

template <class T>
concept ByteString = std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>;

class Writer {
public:
    explicit Writer(Bytes& out) : m_out(out) {}

    void Put(Number auto value) { Append(&value, sizeof value); }

    // The size goes first: "abc" takes 7 bytes, 3 0 0 0 and then the letters.
    void Put(const ByteString auto& bytes) {
        Put(static_cast<std::uint32_t>(bytes.size()));
        Append(bytes.data(), bytes.size());
    }

    void Put(const std::vector<TouchPoint>& points) {
        Put(static_cast<std::uint32_t>(points.size()));
        for (const TouchPoint& point : points)
            Put(point);
    }

    // No count is written, because the type fixes it for both sides.
    template <std::size_t kCount>
    void Put(const std::array<float, kCount>& values) {
        Append(values.data(), sizeof values);
    }

    void Put(const Record auto& record) {
        // The fold runs from left to right, so the order in `Fields()` is the order on the wire,
        // and changing it changes the protocol.
        std::apply([&](const auto&... field) { (Put(field), ...); }, record.Fields());
    }

private:
    void Append(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_out.insert(m_out.end(), bytes, bytes + size);
    }

    Bytes& m_out;
};

// Every `Get` is false when the payload is too short for what it announces.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }

    bool Get(Number auto& value) { return Take(&value, sizeof value); }

    bool Get(ByteString auto& bytes) {
        std::uint32_t size = 0;
        // Comparing with what is left comes before `assign`, so a false size neither reads past
        // the payload nor allocates memory.
        if (!Get(size) || size > m_rest.size())
            return false;
        bytes.assign(m_rest.begin(), m_rest.begin() + size);
        m_rest = m_rest.subspan(size);
        return true;
    }

    bool Get(std::vector<TouchPoint>& points) {
        std::uint32_t count = 0;
        // The limit is checked before `resize`, which would otherwise allocate whatever the count
        // announces.
        if (!Get(count) || count > kMaxTouchPoints)
            return false;
        points.resize(count);
        for (TouchPoint& point : points) {
            if (!Get(point))
                return false;
        }
        return true;
    }

    template <std::size_t kCount>
    bool Get(std::array<float, kCount>& values) {
        return Take(values.data(), sizeof values);
    }

    bool Get(Record auto& record) {
        // Stops at the first field that fails, so a record may be left half filled; `DecodeAs`
        // then discards it.
        return std::apply([&](auto&... field) { return (Get(field) && ...); }, record.Fields());
    }

private:
    bool Take(void* target, std::size_t size) {
        if (size > m_rest.size())
            return false;
        std::memcpy(target, m_rest.data(), size);
        m_rest = m_rest.subspan(size);
        return true;
    }

    std::span<const std::uint8_t> m_rest;
};

template <class T>
bool Between(T value, T lowest, T highest) {
    return lowest <= value && value <= highest;
}

bool IsKnown(VideoCodec codec) {
    return codec == VideoCodec::H264 || codec == VideoCodec::H265;
}

using wire::InRange;

// The fallback for messages without a rule of their own: for the others, overload resolution
// prefers the exact non-template function.
bool InRange(const auto&) {
    return true;
}

bool InRange(const Hello& hello) {
    return Between(hello.transport, Transport::ControlTcp, Transport::WebRtc);
}

bool InRange(const VideoFrame& frame) {
    return IsKnown(frame.codec) && !frame.data.empty();
}

bool InRange(const Rotation& rotation) {
    return Between(rotation.quarterTurns, 0, 3);
}

template <class Message>
Bytes EncodePacket(const Message& message) {
    // Leaves room for the header, which is filled in last because the length is known only once
    // the body is written.
    Bytes packet(kHeaderSize);
    std::visit([&](const auto& body) { Writer(packet).Put(body); }, message);
    const auto length = static_cast<std::uint32_t>(packet.size() - kHeaderSize);
    // Reordering the variant's alternatives would therefore renumber the messages for the other
    // side.
    packet[0] = static_cast<std::uint8_t>(message.index());
    std::memcpy(&packet[1], &length, sizeof length);
    return packet;
}

template <class Message, std::size_t kType>
std::optional<Message> DecodeAs(std::span<const std::uint8_t> payload) {
    std::variant_alternative_t<kType, Message> body;
    Reader reader(payload);
    // Bytes left over are as wrong as missing ones: the payload must be used up exactly.
    if (!reader.Get(body) || !reader.AtEnd() || !InRange(body))
        return std::nullopt;
    return Message(std::move(body));
}

// One decoding function for each alternative, in the variant's order, so that the type byte serves
// as the index.
template <class Message>
constexpr auto kDecoders = []<std::size_t... kTypes>(std::index_sequence<kTypes...>) {
    return std::array{&DecodeAs<Message, kTypes>...};
}
(std::make_index_sequence<std::variant_size_v<Message>>());

} // namespace

bool InRange(const VideoRequest& request) {
    return IsKnown(request.codec) && Between(request.width, 1, kMaxPictureSide) &&
           Between(request.height, 1, kMaxPictureSide) && request.frameRate > 0 && request.bitRate > 0;
}

bool InRange(const Touch& touch) {
    return Between(touch.action, TouchAction::Down, TouchAction::Move) && touch.points.size() <= kMaxTouchPoints;
}

Bytes Encode(const PlayerMessage& message) {
    return EncodePacket(message);
}

Bytes Encode(const DeviceMessage& message) {
    return EncodePacket(message);
}

template <class Message>
void Decoder<Message>::Append(std::span<const std::uint8_t> bytes) {
    if (m_failed)
        return;
    // Consumed bytes are removed here and not in `Next`, so taking many messages from one piece
    // moves the buffer only once.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_consumed));
    m_consumed = 0;
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

template <class Message>
std::optional<Message> Decoder<Message>::Next() {
    const auto pending = std::span<const std::uint8_t>(m_buffer).subspan(m_consumed);
    Reader header(pending);
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    if (m_failed || !header.Get(type) || !header.Get(length))
        return std::nullopt;

    // Judged as soon as the header is there, so an excessive length is not waited for. The check
    // on the type also keeps the table index below in range.
    m_failed = type >= kDecoders<Message>.size() || length > kMaxPayload;
    // If the length is 7 and 6 payload bytes have come, nothing is consumed, and the same header
    // is read again after the next `Append`.
    if (m_failed || pending.size() < kHeaderSize + length)
        return std::nullopt;

    m_consumed += kHeaderSize + length;
    auto message = kDecoders<Message>[type](pending.subspan(kHeaderSize, length));
    // Sets a malformed payload apart from an incomplete one, which also gives no message but
    // leaves the decoder usable.
    m_failed = !message;
    return message;
}

// The member templates are defined here, so each message type that other sources decode has to be
// instantiated here.
template class Decoder<PlayerMessage>;
template class Decoder<DeviceMessage>;

} // namespace wire

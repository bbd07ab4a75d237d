// The stream's byte codec, as a peer would feed it: the first byte says which side is read and in what pieces the
// bytes arrive, the rest is the stream. Every message that comes out must encode back to the very bytes it came
// from, since the codec is strict.
#include "Check.h"
#include "stream/wire/Codec.h"

#include <algorithm>
#include <cstring>

namespace {

template <class Message>
void Read(std::span<const std::uint8_t> stream, std::size_t piece) {
    wire::Decoder<Message> decoder;
    std::size_t fed = 0;
    std::size_t packetStart = 0;
    while (!decoder.Failed()) {
        if (auto message = decoder.Next()) {
            std::uint32_t length = 0;
            std::memcpy(&length, stream.data() + packetStart + 1, sizeof length);
            const auto packet = stream.subspan(packetStart, wire::kHeaderSize + length);
            const wire::Bytes again = wire::Encode(*message);
            FUZZ_CHECK(std::ranges::equal(again, packet));
            packetStart += packet.size();
            continue;
        }
        if (fed == stream.size())
            break;
        const std::size_t size = std::min(piece, stream.size() - fed);
        decoder.Append(stream.subspan(fed, size));
        fed += size;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    // Pieces of 1 to 64 bytes, or all at once.
    const std::size_t piece = (choice >> 1) == 0 ? stream.size() + 1 : (choice >> 1) % 64 + 1;
    if (choice & 1)
        Read<wire::DeviceMessage>(stream, piece);
    else
        Read<wire::PlayerMessage>(stream, piece);
    return 0;
}

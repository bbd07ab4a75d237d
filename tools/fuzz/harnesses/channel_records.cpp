// The viewer channel as the other process leaves it in shared memory: the input is the mailbox's memory, header
// and all. What the mailbox hands out goes through both receivers' decoders, and each decoded message must survive
// being written and read again as the same kind of message.
#include "Check.h"
#include "channel/Messages.h"

#include <cstring>
#include <vector>

namespace {

template <class Any>
void CheckWrittenAgain(const Any& message, std::optional<Any> (*decode)(const channel::MsgPackage&)) {
    const auto again = decode(channel::Encode(message));
    FUZZ_CHECK(again && again->index() == message.index());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The mailbox promises to work on memory aligned to 4 bytes and larger than a header.
    const std::size_t memorySize = std::max(size, channel::kHeaderSize + 1);
    std::vector<std::uint32_t> words((memorySize + 3) / 4);
    std::memcpy(words.data(), data, size);
    channel::Mailbox mailbox(std::as_writable_bytes(std::span(words)).first(memorySize));

    const bool waiting = mailbox.HasRecord();
    const auto record = mailbox.Take();
    FUZZ_CHECK(!mailbox.HasRecord());
    if (!record)
        return 0;
    FUZZ_CHECK(waiting && record->sender.size() <= channel::kMaxPadCodeSize);

    if (const auto message = channel::DecodeForClient(*record))
        CheckWrittenAgain(*message, &channel::DecodeForClient);
    if (const auto message = channel::DecodeForViewer(*record))
        CheckWrittenAgain(*message, &channel::DecodeForViewer);

    // What was read can be sent on through a mailbox of its size.
    std::vector<std::uint32_t> room((record->payload.size() + 2 * channel::kHeaderSize + 3) / 4);
    channel::Mailbox next(std::as_writable_bytes(std::span(room)));
    next.Clear();
    FUZZ_CHECK(next.Put(*record) && next.Take() == record);
    return 0;
}

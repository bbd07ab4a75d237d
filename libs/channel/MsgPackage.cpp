#include "channel/MsgPackage.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace channel {
namespace {

constexpr std::int32_t kNoRecord = 9999;
constexpr std::uint8_t kUnread = 0;
constexpr std::uint8_t kConsumed = 1;

struct Header {
    std::int32_t id;
    std::uint8_t flag;
    char sender[kMaxPadCodeSize + 1];
    std::int32_t total; // header and payload, in bytes
    std::uint32_t reserved;
};
static_assert(sizeof(Header) == kHeaderSize && offsetof(Header, sender) == 5 && offsetof(Header, total) == 28);

// The writer may have left the field without its terminator; the last byte is never part of the name.
std::string SenderOf(const Header& header) {
    const std::string_view field(header.sender, kMaxPadCodeSize);
    return std::string(field.substr(0, field.find('\0')));
}

Header& HeaderOf(std::span<std::byte> memory) {
    return *reinterpret_cast<Header*>(memory.data());
}

} // namespace

void Mailbox::Clear() {
    Header& header = HeaderOf(m_memory);
    std::atomic_ref(header.flag).store(kConsumed);
    std::atomic_ref(header.id).store(kNoRecord);
}

bool Mailbox::HasRecord() const {
    Header& header = HeaderOf(m_memory);
    return std::atomic_ref(header.flag).load() == kUnread && std::atomic_ref(header.id).load() != kNoRecord;
}

bool Mailbox::Put(const MsgPackage& record) {
    if (HasRecord() || record.sender.size() > kMaxPadCodeSize ||
        record.payload.size() + 2 * kHeaderSize > m_memory.size())
        return false;

    Header& header = HeaderOf(m_memory);
    std::memcpy(m_memory.data() + kHeaderSize, record.payload.data(), record.payload.size());
    std::ranges::fill(header.sender, '\0');
    std::ranges::copy(record.sender, header.sender);
    header.total = static_cast<std::int32_t>(kHeaderSize + record.payload.size());
    header.reserved = 0;
    // Either of these two stores may be the one that shows the record to the reader, so they come last.
    std::atomic_ref(header.id).store(record.id);
    std::atomic_ref(header.flag).store(kUnread);
    return true;
}

std::optional<MsgPackage> Mailbox::Take() {
    if (!HasRecord())
        return std::nullopt;

    Header& header = HeaderOf(m_memory);
    // Read once: the other process could change it between the check and the copy.
    const auto total = static_cast<std::size_t>(std::atomic_ref(header.total).load());
    std::optional<MsgPackage> record;
    if (total >= kHeaderSize && total <= m_memory.size()) {
        record = {header.id,
                  SenderOf(header),
                  {reinterpret_cast<const char*>(m_memory.data()) + kHeaderSize, total - kHeaderSize}};
    }
    std::atomic_ref(header.flag).store(kConsumed);
    return record;
}

} // namespace channel

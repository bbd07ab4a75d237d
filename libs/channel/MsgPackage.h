// One record of the viewer channel, and the mailbox that holds one record at a time. A mailbox has exactly one
// writing and one reading thread, usually in different processes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace channel {

inline constexpr std::size_t kMailboxSize = 4 * 1024 * 1024;
inline constexpr std::size_t kHeaderSize = 36;
inline constexpr std::size_t kMaxPayloadSize = kMailboxSize - 2 * kHeaderSize;
inline constexpr std::size_t kMaxPadCodeSize = 19; // the sender field, less its terminator

struct MsgPackage {
    std::int32_t id = 0;
    std::string sender;
    std::string payload;

    bool operator==(const MsgPackage&) const = default;
};

// The record protocol over a block of memory that is aligned to 4 bytes and larger than a header.
class Mailbox {
public:
    explicit Mailbox(std::span<std::byte> memory) : m_memory(memory) {}

    void Clear();
    [[nodiscard]] bool HasRecord() const;

    // False while the last record is unread, or when this one can never fit.
    [[nodiscard]] bool Put(const MsgPackage& record);

    // Consumes the waiting record. One whose length is impossible is consumed too, and gives nothing.
    [[nodiscard]] std::optional<MsgPackage> Take();

private:
    std::span<std::byte> m_memory;
};

} // namespace channel

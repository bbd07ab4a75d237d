// One program's end of a device's channel: its two mailboxes, and the records that wait for the outgoing one.
// Nothing here waits; the owner polls, and keeps other threads out meanwhile.
#pragma once

#include "channel/SharedMemory.h"

#include <deque>
#include <memory>

namespace channel {

class ChannelEnd {
public:
    enum class Side { Client, Viewer };

    // The client opens its end first. Null for a code that the sender field cannot hold, or without the memory.
    static std::unique_ptr<ChannelEnd> Open(const std::string& padCode, Side side);

    ChannelEnd(const std::string& padCode, Side side);

    const std::string& PadCode() const { return m_padCode; }

    // Records leave in this order. One that can never fit is dropped alone.
    void Send(MsgPackage record);

    // Writes the next record. False when one waits because the peer has not taken the one before.
    bool WriteNext();

    [[nodiscard]] std::optional<MsgPackage> Read() { return m_reader.Read(); }

    // The peer has taken everything that was sent.
    bool IsDrained() const { return m_waiting.empty() && !m_writer.HasRecord(); }

private:
    std::string m_padCode;
    MWriteMemory m_writer;
    MReadMemory m_reader;
    std::deque<MsgPackage> m_waiting;
    std::size_t m_waitingBytes = 0;
};

} // namespace channel

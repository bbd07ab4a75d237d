#include "channel/ChannelEnd.h"

#include "base/Log.h"

namespace channel {
namespace {

constexpr const char* kToViewerSuffix = "_tesw";
constexpr const char* kToClientSuffix = "_tesr";
// Only a peer that has stopped reading lets this much pile up.
constexpr std::size_t kMaxWaitingBytes = 4 * kMailboxSize;

std::size_t SizeOf(const MsgPackage& record) {
    return kHeaderSize + record.payload.size();
}

} // namespace

std::unique_ptr<ChannelEnd> ChannelEnd::Open(const std::string& padCode, Side side) {
    if (padCode.empty() || padCode.size() > kMaxPadCodeSize) {
        TS_LOG_ERROR("no channel for the pad code \"%s\"", padCode.c_str());
        return nullptr;
    }
    auto end = std::make_unique<ChannelEnd>(padCode, side);
    return end->m_writer.IsOpen() && end->m_reader.IsOpen() ? std::move(end) : nullptr;
}

ChannelEnd::ChannelEnd(const std::string& padCode, Side side)
    : m_padCode(padCode),
      m_writer(padCode + (side == Side::Client ? kToViewerSuffix : kToClientSuffix)),
      m_reader(padCode + (side == Side::Client ? kToClientSuffix : kToViewerSuffix)) {
    m_writer.Clear();
    // The viewer leaves its incoming mailbox alone: the client may have written already.
    if (side == Side::Client)
        m_reader.Clear();
}

void ChannelEnd::Send(MsgPackage record) {
    if (record.payload.size() > kMaxPayloadSize || m_waitingBytes + SizeOf(record) > kMaxWaitingBytes) {
        TS_LOG_ERROR("Insufficient shared memory:%zu, id %d dropped", SizeOf(record) + kHeaderSize, record.id);
        return;
    }
    record.sender = m_padCode;
    m_waitingBytes += SizeOf(record);
    m_waiting.push_back(std::move(record));
    WriteNext();
}

bool ChannelEnd::WriteNext() {
    if (m_waiting.empty())
        return true;
    if (!m_writer.WriteData(m_waiting.front()))
        return false;
    m_waitingBytes -= SizeOf(m_waiting.front());
    m_waiting.pop_front();
    return true;
}

} // namespace channel

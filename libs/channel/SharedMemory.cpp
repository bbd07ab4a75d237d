#include "channel/SharedMemory.h"

#include "base/Encoding.h"
#include "base/Log.h"

namespace channel {

SharedMailbox::SharedMailbox(const std::string& name)
    : m_mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kMailboxSize, U2W(name).c_str())) {
    if (!m_mapping) {
        TS_LOG_ERROR("Error creating file mapping object errcode:%lu", GetLastError());
        return;
    }
    m_view.reset(MapViewOfFile(m_mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, kMailboxSize));
    if (!m_view) {
        TS_LOG_ERROR("Error mapping view of file errcode:%lu", GetLastError());
        return;
    }
    m_mailbox.emplace(std::span(static_cast<std::byte*>(m_view.get()), kMailboxSize));
}

void SharedMailbox::Clear() {
    if (m_mailbox)
        m_mailbox->Clear();
}

std::optional<MsgPackage> MReadMemory::Read() {
    if (!HasRecord())
        return std::nullopt;
    auto record = m_mailbox->Take();
    if (!record)
        TS_LOG_ERROR("dropped a record of impossible length");
    return record;
}

} // namespace channel

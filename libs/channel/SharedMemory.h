// Mailboxes in named shared memory, each for one thread at a time. Whoever comes first creates the memory.
#pragma once

#include "base/Handles.h"
#include "channel/MsgPackage.h"

namespace channel {

class SharedMailbox {
public:
    // A failure is logged, and leaves a mailbox that takes nothing and holds nothing.
    explicit SharedMailbox(const std::string& name);

    bool IsOpen() const { return m_mailbox.has_value(); }
    bool HasRecord() const { return m_mailbox && m_mailbox->HasRecord(); }
    void Clear();

protected:
    std::optional<Mailbox> m_mailbox;

private:
    base::UniqueHandle m_mapping;
    base::UniqueView m_view;
};

class MWriteMemory : public SharedMailbox {
public:
    using SharedMailbox::SharedMailbox;

    // Never waits: false while the last record is unread.
    [[nodiscard]] bool WriteData(const MsgPackage& record) { return m_mailbox && m_mailbox->Put(record); }
};

class MReadMemory : public SharedMailbox {
public:
    using SharedMailbox::SharedMailbox;

    [[nodiscard]] std::optional<MsgPackage> Read();
};

} // namespace channel

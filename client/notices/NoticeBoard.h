// The entries of one list of the notice centre: which the service sent, which the user has opened, and what
// counts as unread. Row i of the list shows entry i. Holds no windows; UI thread.
#pragma once

#include "notices/NoticeRecord.h"

#include <functional>

class NoticeBoard {
public:
    // Whether a notice has already popped up on this computer.
    using PoppedUp = std::function<bool(int noticeId)>;

    // Keeps the entries with a positive id, in their order, and counts the unread ones.
    template <class Record>
    void Fill(const std::vector<Record>& records) {
        Clear();
        for (const Record& record : records)
            Keep(record);
    }
    void Clear();

    const std::vector<NoticeRecord>& Entries() const { return m_entries; }
    // Unread when the list came, less those opened since: what the tab's dot shows.
    int UnreadCount() const { return m_unread; }

    // The entry counts as read from now on. The read mark to send when it did not before.
    std::optional<Request<>> Open(size_t index);

    // For the main window's badge, a notice that pops up and has done so here counts as read.
    int BadgeCount(const PoppedUp& poppedUp) const;
    // The unread notices that pop up and have not done so here yet, in list order.
    std::vector<SystemNoticeInfo> PopupCandidates(const PoppedUp& poppedUp) const;

private:
    void Keep(const NoticeRecord& record);

    std::vector<NoticeRecord> m_entries;
    int m_unread = 0;
};

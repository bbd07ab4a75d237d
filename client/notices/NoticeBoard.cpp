#include "notices/NoticeBoard.h"

#include <algorithm>

namespace {

bool HasPoppedUp(const NoticeRecord& record, const NoticeBoard::PoppedUp& poppedUp) {
    const auto* notice = std::get_if<SystemNoticeInfo>(&record);
    return notice && notice->PopsUp() && poppedUp(notice->noticeId);
}

} // namespace

void NoticeBoard::Clear() {
    m_entries.clear();
    m_unread = 0;
}

void NoticeBoard::Keep(const NoticeRecord& record) {
    if (IdOf(record) <= 0)
        return;
    m_entries.push_back(record);
    if (!IsRead(record))
        ++m_unread;
}

std::optional<Request<>> NoticeBoard::Open(size_t index) {
    if (index >= m_entries.size() || IsRead(m_entries[index]))
        return std::nullopt;
    NoticeRecord& entry = m_entries[index];
    SetRead(entry);
    m_unread = std::max(m_unread - 1, 0);
    return ReadMarkOf(entry);
}

int NoticeBoard::BadgeCount(const PoppedUp& poppedUp) const {
    return static_cast<int>(std::ranges::count_if(
        m_entries, [&](const NoticeRecord& entry) { return !IsRead(entry) && !HasPoppedUp(entry, poppedUp); }));
}

std::vector<SystemNoticeInfo> NoticeBoard::PopupCandidates(const PoppedUp& poppedUp) const {
    std::vector<SystemNoticeInfo> candidates;
    for (const NoticeRecord& entry : m_entries) {
        const auto* notice = std::get_if<SystemNoticeInfo>(&entry);
        if (notice && notice->PopsUp() && !IsRead(entry) && !poppedUp(notice->noticeId))
            candidates.push_back(*notice);
    }
    return candidates;
}

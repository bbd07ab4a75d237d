#include "tools/PasteResults.h"

#include <algorithm>

namespace paste {

std::string PasteRow::Text() const {
    switch (status) {
    case PasteStatus::Succeeded:
        return "粘贴成功";
    case PasteStatus::NoContent:
        return "无内容";
    default:
        return "粘贴失败";
    }
}

void PasteResults::Sent(const std::vector<PasteDevice>& group, int padId, bool singleText) {
    const auto device = std::ranges::find(group, padId, &PasteDevice::padId);
    if (device == group.end() || padId <= 0 || device->padName.empty())
        return;
    m_singleText = singleText;
    if (std::ranges::find(m_entries, padId, &PasteRow::padId) == m_entries.end())
        m_entries.push_back({padId, device->padName, PasteStatus::Waiting});
}

bool PasteResults::Answered(int padId, bool succeeded, PasteClock::time_point sent) {
    if (!m_sending || sent < m_sending->first || sent > m_sending->second)
        return false;
    const auto entry = std::ranges::find(m_entries, padId, &PasteRow::padId);
    if (entry == m_entries.end() || entry->status != PasteStatus::Waiting)
        return false;
    entry->status = succeeded ? PasteStatus::Succeeded : PasteStatus::Failed;
    return std::ranges::none_of(m_entries, [](const PasteRow& row) { return row.status == PasteStatus::Waiting; });
}

void PasteResults::TimeOut() {
    for (PasteRow& entry : m_entries) {
        if (entry.status == PasteStatus::Waiting)
            entry.status = PasteStatus::Failed;
    }
}

PasteSummary PasteResults::Summarise(const std::vector<PasteDevice>& group, int leftOutPadId) const {
    PasteSummary summary{.singleText = m_singleText};
    for (const PasteDevice& device : group) {
        if (device.padId == leftOutPadId)
            continue;
        const auto entry = std::ranges::find(m_entries, device.padId, &PasteRow::padId);
        PasteRow row = entry != m_entries.end() ? *entry
                                                : PasteRow{device.padId, device.padName,
                                                           m_singleText ? PasteStatus::Failed : PasteStatus::NoContent};
        if (row.status == PasteStatus::Succeeded)
            ++summary.succeeded;
        else if (row.status == PasteStatus::NoContent)
            ++summary.withoutContent;
        else
            ++summary.failed;
        summary.rows.push_back(std::move(row));
    }
    return summary;
}

} // namespace paste

#include "commerce/codes/CodeRows.h"

#include "commerce/codes/CodeText.h"

#include <algorithm>

namespace codes {

RowCounts Count(const std::vector<CodeRow>& rows) {
    RowCounts counts{.rows = static_cast<int>(rows.size())};
    for (const CodeRow& row : rows) {
        counts.codes += row.code.empty() ? 0 : 1;
        counts.succeeded += row.result == CodeResult::Succeeded ? 1 : 0;
        counts.failed += row.result == CodeResult::Failed ? 1 : 0;
    }
    return counts;
}

void MarkOutcomes(std::vector<CodeRow>& rows, const ActivationResult& result) {
    const auto mark = [&](const std::vector<CodeOutcome>& outcomes, CodeResult how) {
        for (const CodeOutcome& outcome : outcomes) {
            const auto row = std::ranges::find(rows, outcome.activationCode, &CodeRow::code);
            if (row != rows.end() && !outcome.activationCode.empty()) {
                row->result = how;
                row->state = outcome.activationMsg;
            }
        }
    };
    mark(result.activateSuccess, CodeResult::Succeeded);
    mark(result.activateFailed, CodeResult::Failed);
}

void ClearResults(std::vector<CodeRow>& rows, CodeResult which) {
    for (CodeRow& row : rows) {
        if (row.result == which) {
            row = {.userPadId = row.userPadId, .padName = row.padName};
        }
    }
}

void RemoveRows(std::vector<CodeRow>& rows, CodeResult which) {
    std::erase_if(rows, [which](const CodeRow& row) { return row.result == which; });
}

std::optional<size_t> RenewRowModel::SetDevices(DevicesByGrade devices, bool ios) {
    m_devices = std::move(devices);
    m_ios = ios;
    m_loaded = {};
    for (size_t tab = 0; tab < kGradeTabs.size(); ++tab) {
        for (const auto& [grade, pads] : m_devices) {
            if (Shows(tab, grade) && !pads.empty())
                return tab;
        }
    }
    return std::nullopt;
}

bool RenewRowModel::Shows(size_t tab, int padGrade) const {
    return kGradeTabs[tab].ios == m_ios && kGradeTabs[tab].padGrade == padGrade;
}

void RenewRowModel::Select(size_t tab, bool reload) {
    if (tab >= kGradeTabs.size() || (m_current == tab && !reload && m_loaded[tab]))
        return;
    if (m_current)
        m_saved[*m_current] = m_rows;
    m_current = tab;
    if (reload || !m_loaded[tab]) {
        m_loaded[tab] = true;
        return Build(tab);
    }
    m_rows = m_saved[tab];
    RowsChanged();
}

void RenewRowModel::Build(size_t tab) {
    m_rows.clear();
    m_shownDevices = 0;
    for (const auto& [grade, pads] : m_devices) {
        if (!Shows(tab, grade))
            continue;
        for (const PadInfo& pad : pads) {
            ++m_shownDevices;
            if (!pad.padName.empty() && pad.padName != "\t")
                m_rows.push_back({.userPadId = pad.userPadId, .padName = pad.padName});
        }
    }
}

RenewRowModel::Placed RenewRowModel::PlaceCodes(const std::vector<std::string>& entered) {
    std::vector<std::string> listed;
    for (const CodeRow& row : m_rows) {
        if (!row.code.empty())
            listed.push_back(row.code);
    }
    Placed placed{.exceeded = m_rows.size() < listed.size() + entered.size()};
    const std::vector<std::string> duplicates = Duplicates(listed, entered);
    placed.duplicates = static_cast<int>(duplicates.size());
    auto free = m_rows.begin();
    for (const std::string& code : WithoutDuplicates(entered, duplicates)) {
        free = std::find_if(free, m_rows.end(), [](const CodeRow& row) { return row.code.empty(); });
        if (free == m_rows.end())
            break;
        free->code = code;
    }
    return placed;
}

} // namespace codes

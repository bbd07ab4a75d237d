// The rows of the activation-code lists, and the renewal page's rows by grade tab. The pages draw these; nothing is
// kept in the controls. Plain state, no Win32. UI thread.
#pragma once

#include "service/PadInfo.h"
#include "service/api/Shop.h"

#include <array>
#include <map>

namespace codes {

enum class CodeResult { None = -1, Failed = 0, Succeeded = 1 };

struct CodeRow {
    // Renewal rows only.
    int userPadId = 0;
    std::string padName;
    std::string code;
    CodeResult result = CodeResult::None;
    std::string state;
};

struct RowCounts {
    int rows = 0;
    int codes = 0;
    int succeeded = 0;
    int failed = 0;
};
RowCounts Count(const std::vector<CodeRow>& rows);

// Each outcome goes to the first row with its code.
void MarkOutcomes(std::vector<CodeRow>& rows, const ActivationResult& result);
// The rows get no new codes and lose their states.
void ClearResults(std::vector<CodeRow>& rows, CodeResult which);
void RemoveRows(std::vector<CodeRow>& rows, CodeResult which);

// The grade tabs of the renewal page: VIP, GVIP, KVIP of Android, then iPhoneV and iPhoneG.
struct GradeTab {
    int padGrade;
    bool ios;
};
inline constexpr std::array<GradeTab, 5> kGradeTabs{{{1, false}, {5, false}, {6, false}, {1, true}, {5, true}}};

class RenewRowModel {
public:
    // By the grade that the service was asked for.
    using DevicesByGrade = std::map<int, std::vector<PadInfo>>;

    // Forgets which tabs were loaded; the rows that were left in each stay. The first tab with devices, if any.
    std::optional<size_t> SetDevices(DevicesByGrade devices, bool ios);
    // `reload` builds the tab's rows from the devices; otherwise it shows what was left in the tab, or builds the
    // rows on the tab's first visit since SetDevices.
    void Select(size_t tab, bool reload = false);
    std::optional<size_t> Current() const { return m_current; }

    std::vector<CodeRow>& Rows() { return m_rows; }
    const std::vector<CodeRow>& Rows() const { return m_rows; }
    // The rows shown for the current tab, or those left in another, which its next visit shows.
    std::vector<CodeRow>& RowsOf(size_t tab) { return m_current == tab ? m_rows : m_saved[tab]; }
    // The devices of the tab, also those without a name, which get no row: until the rows change.
    int ShownDevices() const { return m_shownDevices; }
    void RowsChanged() { m_shownDevices = static_cast<int>(m_rows.size()); }

    struct Placed {
        bool exceeded = false;
        int duplicates = 0;
    };
    // Into the rows without a code, in order; what finds no row is dropped.
    Placed PlaceCodes(const std::vector<std::string>& entered);

private:
    // Devices of the grade that the map files them under.
    bool Shows(size_t tab, int padGrade) const;
    void Build(size_t tab);

    DevicesByGrade m_devices;
    bool m_ios = false;
    std::optional<size_t> m_current;
    std::array<bool, kGradeTabs.size()> m_loaded{};
    std::array<std::vector<CodeRow>, kGradeTabs.size()> m_saved;
    std::vector<CodeRow> m_rows;
    int m_shownDevices = 0;
};

} // namespace codes

// The devices that the device centre has loaded: paging, the query that narrows them, their order and the selection.
// No Win32; one thread.
#pragma once

#include "service/PadInfo.h"

#include <optional>
#include <set>
#include <vector>

enum class StatusFilter { None = 0, Expiring = 1, Faulty = 2, Disabled = 3, Maintenance = 4, Online = 6, Speed = 8 };
enum class PadSort { Name, LatestExpiry, EarliestExpiry };

struct PadQuery {
    StatusFilter status = StatusFilter::None;
    int groupId = kNoGroup;
    // Part of a name or a pad code, in any case.
    std::string text;

    bool Narrows() const { return *this != PadQuery(); }
    bool Matches(const PadInfo& pad, bool inExpireList) const;
    bool operator==(const PadQuery&) const = default;
};

class PadList {
public:
    // Forgets the devices and the selection; the order stays.
    void Restart(PadQuery query);

    // The page to ask for. Nothing while one is on its way, and after the last.
    std::optional<int> BeginPage();
    void AddPage(const std::vector<PadInfo>& pads, int totalPages);
    // The same page is the next one again.
    void FailPage() { m_load = Load::Failed; }
    bool IsBusy() const { return m_load == Load::Busy; }
    bool HasFailed() const { return m_load == Load::Failed; }
    bool HasMore() const { return m_loadedPages < m_totalPages; }
    int TotalPages() const { return m_totalPages; }
    // The service neither narrows nor sorts, so either is right only over all pages.
    bool NeedsAllPages() const { return m_query.Narrows() || m_sort; }

    const PadQuery& Query() const { return m_query; }
    // Devices stay in the service's order until another is chosen. False when that changes nothing.
    bool SetSort(PadSort sort);
    PadSort Sort() const { return m_sort.value_or(PadSort::Name); }
    void SetExpiring(std::set<std::string> padCodes);
    bool IsExpiring(const PadInfo& pad) const { return m_expiring.contains(pad.padCode); }
    // Replaces the record with the same userPadId, if there is one. True when that takes the device into or out of
    // a status that the service counts, whose counts are then out of date.
    bool Update(const PadInfo& pad);

    // These see the devices that match the query, in their order.
    int Count() const { return static_cast<int>(m_shown.size()); }
    const PadInfo& At(int index) const { return m_pads[m_shown[index]]; }
    std::optional<int> IndexOf(int padId) const;
    std::optional<PadInfo> Find(int padId) const;
    // The nearest device that a play window can switch to; -1 when there is none.
    int NextPadId(int padId, bool previous) const;

    const std::set<int>& Selection() const { return m_selection; }
    void Select(int padId, bool selected);
    void SetSelection(std::set<int> padIds) { m_selection = std::move(padIds); }
    void SelectAll(bool selected);
    std::vector<PadInfo> SelectedPads() const;

private:
    enum class Load { Idle, Busy, Failed };

    void Arrange();

    std::vector<PadInfo> m_pads;
    // Indexes into m_pads.
    std::vector<size_t> m_shown;
    // Pad ids, all of them among the shown.
    std::set<int> m_selection;
    std::set<std::string> m_expiring;
    PadQuery m_query;
    std::optional<PadSort> m_sort;
    Load m_load = Load::Idle;
    int m_loadedPages = 0;
    int m_totalPages = 1;
};

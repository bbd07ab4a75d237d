/*
 * Collects pages of devices and keeps a narrowed, ordered view of them. m_pads holds the records
 * in the order they arrived, and m_shown holds positions in it, so sorting never moves a record.
 * Whatever changes the records, the query, the order or the expiring codes ends in Arrange, which
 * rebuilds m_shown and prunes the selection. For paging, a caller takes a number from BeginPage
 * and answers with AddPage or FailPage, since no further page is given out in between unless
 * Restart intervenes.
 */
#include "devices/model/PadList.h"

#include "base/Text.h"
#include "devices/model/PadLooks.h"

#include <algorithm>

namespace {

bool HasStatus(const PadInfo& pad, StatusFilter status, bool inExpireList) {
    const PadState state = ComputePadState(pad, inExpireList);
    switch (status) {
    case StatusFilter::None:
        return true;
    case StatusFilter::Expiring:
        // Being in the expire list is enough, whatever the computed state, so a faulty device in
        // that list matches both Expiring and Faulty.
        return state == PadState::Expiring || inExpireList;
    case StatusFilter::Faulty:
        return state == PadState::Faulty;
    case StatusFilter::Disabled:
        return state == PadState::Disabled;
    case StatusFilter::Maintenance:
        return state == PadState::Maintenance;
    case StatusFilter::Online:
        return state == PadState::Normal || state == PadState::Expiring;
    case StatusFilter::Speed:
        return IsSpeedBound(pad);
    }
    return false;
}

// The statuses of the counters above the list.
constexpr StatusFilter kCounted[] = {StatusFilter::Online,      StatusFilter::Expiring, StatusFilter::Faulty,
                                     StatusFilter::Maintenance, StatusFilter::Disabled, StatusFilter::Speed};

// Equal keys give false both ways, as a sort's comparison must.
bool ComesBefore(PadSort sort, const PadInfo& left, const PadInfo& right) {
    if (sort == PadSort::Name)
        return left.padName < right.padName;
    return sort == PadSort::LatestExpiry ? left.expireTime > right.expireTime : left.expireTime < right.expireTime;
}

} // namespace

bool PadQuery::Matches(const PadInfo& pad, bool inExpireList) const {
    const auto holdsText = [this](const std::string& field) {
        return base::ToLower(field).find(base::ToLower(text)) != std::string::npos;
    };
    return HasStatus(pad, status, inExpireList) && (groupId == kNoGroup || pad.groupId == groupId) &&
           (text.empty() || holdsText(pad.padName) || holdsText(pad.padCode));
}

void PadList::Restart(PadQuery query) {
    m_pads.clear();
    m_query = std::move(query);
    m_load = Load::Idle;
    m_loadedPages = 0;
    // One page is assumed until the first answer brings the real total. With 0 here HasMore would
    // be false and loading would never start.
    m_totalPages = 1;
    Arrange();
}

std::optional<int> PadList::BeginPage() {
    // A failed load does not count as busy, and m_loadedPages has not grown, so a retry gets the
    // same number. With 2 of 3 pages loaded this returns 3, and after that page nothing.
    if (IsBusy() || !HasMore())
        return std::nullopt;
    m_load = Load::Busy;
    return m_loadedPages + 1;
}

void PadList::AddPage(const std::vector<PadInfo>& pads, int totalPages) {
    m_load = Load::Idle;
    ++m_loadedPages;
    // An empty page is the last, whatever it claims.
    m_totalPages = pads.empty() ? m_loadedPages : totalPages;
    // A device bought between two pages shifts the others, so that one may come twice.
    for (const PadInfo& pad : pads) {
        // The record that came first stays, and the later copy is dropped along with any newer
        // values in it. Update is the way to replace a record.
        if (std::ranges::find(m_pads, pad.userPadId, &PadInfo::userPadId) == m_pads.end())
            m_pads.push_back(pad);
    }
    Arrange();
}

bool PadList::SetSort(PadSort sort) {
    if (sort == Sort())
        return false;
    m_sort = sort;
    Arrange();
    return true;
}

void PadList::SetExpiring(std::set<std::string> padCodes) {
    if (padCodes == m_expiring)
        return;
    m_expiring = std::move(padCodes);
    Arrange();
}

bool PadList::Update(const PadInfo& pad) {
    // Matched by userPadId because padId can change. The selection, however, holds pad ids, so the
    // old one has to be swapped for the new while `known` still has it.
    const auto known = std::ranges::find(m_pads, pad.userPadId, &PadInfo::userPadId);
    if (known == m_pads.end())
        return false;
    // A replaced device has a new pad id.
    if (m_selection.erase(known->padId) > 0)
        m_selection.insert(pad.padId);
    // Must run before the record is overwritten, as it compares old with new. A device going from
    // Normal to Faulty leaves Online and enters Faulty, which gives true.
    const bool recounted = std::ranges::any_of(kCounted, [&](StatusFilter status) {
        return HasStatus(*known, status, IsExpiring(*known)) != HasStatus(pad, status, IsExpiring(pad));
    });
    *known = pad;
    // The new values may no longer match the query or may sort elsewhere, so indexes obtained
    // before this call can be out of date.
    Arrange();
    return recounted;
}

// Starts again from the order of m_pads each time. Selected devices that the query leaves out lose
// their selection for good: widening the query later does not bring it back.
void PadList::Arrange() {
    m_shown.clear();
    std::set<int> selection;
    for (size_t i = 0; i < m_pads.size(); ++i) {
        if (!m_query.Matches(m_pads[i], IsExpiring(m_pads[i])))
            continue;
        m_shown.push_back(i);
        if (m_selection.contains(m_pads[i].padId))
            selection.insert(m_pads[i].padId);
    }
    m_selection = std::move(selection);
    if (m_sort) {
        // Stable, so that devices with equal names or times keep the order in which they were
        // loaded.
        std::ranges::stable_sort(
            m_shown, [this](size_t left, size_t right) { return ComesBefore(*m_sort, m_pads[left], m_pads[right]); });
    }
}

std::optional<int> PadList::IndexOf(int padId) const {
    for (int index = 0; index < Count(); ++index) {
        if (At(index).padId == padId)
            return index;
    }
    return std::nullopt;
}

// Returns a copy, which outlives later changes to the list. A reference from At may dangle once
// AddPage or Restart has run.
std::optional<PadInfo> PadList::Find(int padId) const {
    const std::optional<int> index = IndexOf(padId);
    return index ? std::optional(At(*index)) : std::nullopt;
}

// Skips iOS devices and does not wrap around: from the first of three, with an iOS device second,
// the next is the third, and from there it is -1. A padId that is not shown also gives -1.
int PadList::NextPadId(int padId, bool previous) const {
    const std::optional<int> start = IndexOf(padId);
    if (!start)
        return -1;
    const int step = previous ? -1 : 1;
    for (int index = *start + step; index >= 0 && index < Count(); index += step) {
        if (!At(index).IsIos())
            return At(index).padId;
    }
    return -1;
}

void PadList::Select(int padId, bool selected) {
    // An id that is not shown falls through to the erase, so this call cannot add it to the
    // selection.
    if (selected && IndexOf(padId))
        m_selection.insert(padId);
    else
        m_selection.erase(padId);
}

void PadList::SelectAll(bool selected) {
    m_selection.clear();
    // With `selected` false the loop never starts, and only the clearing above takes effect.
    for (int index = 0; selected && index < Count(); ++index)
        m_selection.insert(At(index).padId);
}

// Walks the shown devices rather than m_selection, so the result follows the order on screen
// instead of the order of the ids.
std::vector<PadInfo> PadList::SelectedPads() const {
    std::vector<PadInfo> pads;
    for (int index = 0; index < Count(); ++index) {
        if (m_selection.contains(At(index).padId))
            pads.push_back(At(index));
    }
    return pads;
}

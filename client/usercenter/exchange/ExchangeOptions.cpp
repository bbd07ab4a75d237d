/*
 * Keeps one flag per offered system and one per offered area, at the same index as the entry in
 * m_offered, and lets each side narrow the other. A toggle flips its flag, then drops the choices
 * on the other side that fall outside the new intersection. What is enabled is worked out from the
 * flags at each question, so no second state has to be kept in step. Until Load has sized the
 * flags, every index is out of range and the toggles do nothing.
 */
#include "usercenter/exchange/ExchangeOptions.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

namespace {

// What all chosen entries offer; nothing when none is chosen.
template <class Entry, class Offers>
std::optional<std::set<int>> Intersection(const std::vector<Entry>& entries, const std::vector<bool>& chosen,
                                          Offers offers) {
    std::optional<std::set<int>> common;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!chosen[i])
            continue;
        const std::vector<int>& offered = offers(entries[i]);
        std::set<int> next(offered.begin(), offered.end());
        // The first chosen entry sets the start and each later one can only shrink it: {1,2,3} and
        // then {2,3,4} leave {2,3}. An empty set differs from no value: it means that the chosen
        // entries share nothing, so the whole other list is ruled out.
        if (common) {
            std::set<int> both;
            std::ranges::set_intersection(*common, next, std::inserter(both, both.begin()));
            next = std::move(both);
        }
        common = std::move(next);
    }
    return common;
}

template <class Entry, class Text>
std::string JoinChosen(const std::vector<Entry>& entries, const std::vector<bool>& chosen, Text text) {
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (chosen[i] && !text(entries[i]).empty())
            joined += (joined.empty() ? "" : ",") + text(entries[i]);
    }
    return joined;
}

} // namespace

void ExchangeOptions::Load(RenewalCdlOptInfo options) {
    m_offered = std::move(options);
    m_keepArea = false;
    Reset();
}

void ExchangeOptions::Reset() {
    m_systems.assign(m_offered.romList.size(), false);
    m_areas.assign(m_offered.areaIdcList.size(), false);
}

void ExchangeOptions::ToggleSystem(size_t index) {
    if (index >= m_systems.size())
        return;
    m_systems[index] = !m_systems[index];
    // An area that the new choice rules out is no longer chosen.
    for (size_t i = 0; i < m_areas.size(); ++i)
        m_areas[i] = m_areas[i] && IsAreaEnabled(i);
}

void ExchangeOptions::ToggleArea(size_t index) {
    if (index >= m_areas.size() || !IsAreaEnabled(index))
        return;
    m_areas[index] = !m_areas[index];
    // IsSystemEnabled looks at the areas alone, so clearing systems during this loop cannot change
    // the answer for the later ones.
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i] = m_systems[i] && IsSystemEnabled(i);
}

void ExchangeOptions::ToggleKeepArea() {
    m_keepArea = !m_keepArea;
    // With no area flag set, no system is ruled out, and the systems already chosen stay chosen.
    if (m_keepArea)
        m_areas.assign(m_areas.size(), false);
    else
        Reset();
}

bool ExchangeOptions::IsSystemEnabled(size_t index) const {
    if (index >= m_systems.size())
        return false;
    const auto common = Intersection(
        m_offered.areaIdcList, m_areas,
        [](const RenewalAreaIdcInfo& area) -> auto& { return area.supportRenewalSysRomConfigIdList; });
    return !common || common->contains(m_offered.romList[index].renewalSysRomConfigId);
}

bool ExchangeOptions::IsAreaEnabled(size_t index) const {
    if (index >= m_areas.size() || m_keepArea)
        return false;
    const auto common = Intersection(
        m_offered.romList, m_systems, [](const RenewalRomInfo& rom) -> auto& { return rom.supportAreaIdcIdList; });
    return !common || common->contains(m_offered.areaIdcList[index].areaIdcId);
}

std::string ExchangeOptions::Roms() const {
    return JoinChosen(m_offered.romList, m_systems, [](const RenewalRomInfo& rom) { return rom.romVersion; });
}

std::string ExchangeOptions::Areas() const {
    if (m_keepArea)
        return {};
    return JoinChosen(m_offered.areaIdcList, m_areas, [](const RenewalAreaIdcInfo& area) { return area.idcIds; });
}

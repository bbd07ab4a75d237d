// The systems and areas that exchanged devices may get, which of them the user chose, and whether the devices keep
// their areas. A choice narrows the other list to what every chosen entry offers. Plain values; UI thread.
#pragma once

#include "service/api/ExchangeRecords.h"

#include <string>
#include <vector>

class ExchangeOptions {
public:
    // Forgets every choice.
    void Load(RenewalCdlOptInfo options);

    const RenewalCdlOptInfo& Offered() const { return m_offered; }
    bool LosslessAvailable() const { return m_offered.losslessAvailable; }
    // A confirmed lossless exchange needs a new window for the next.
    void EndLossless() { m_offered.losslessAvailable = false; }

    // Indexes outside the lists are ignored.
    void ToggleSystem(size_t index);
    void ToggleArea(size_t index);
    // Keeping the areas locks them; ending it resets every choice.
    void ToggleKeepArea();
    void Reset();

    bool IsSystemChosen(size_t index) const { return index < m_systems.size() && m_systems[index]; }
    bool IsAreaChosen(size_t index) const { return index < m_areas.size() && m_areas[index]; }
    // Offered by every chosen area, and no area chosen means every system.
    bool IsSystemEnabled(size_t index) const;
    // Offered by every chosen system; none while the areas are kept.
    bool IsAreaEnabled(size_t index) const;
    bool KeepsArea() const { return m_keepArea; }

    // The chosen systems' versions and the chosen areas' ids, joined with ",". No areas while they are kept.
    std::string Roms() const;
    std::string Areas() const;

private:
    RenewalCdlOptInfo m_offered;
    std::vector<bool> m_systems;
    std::vector<bool> m_areas;
    bool m_keepArea = false;
};

#include "popups/PopupsCompanion.h"

#include "base/Json.h"
#include "service/DataManager.h"
#include "telemetry/Report.h"

#include <algorithm>

void PopupsCompanion::ReportBuyPageAbTest() {
    // The label is that of the first home advert, and empty without one.
    std::string label;
    {
        const auto data = CDataManager::instance().Data();
        if (const auto found = data->adverts.find(AdPlace::HomePopup);
            found != data->adverts.end() && !found->second.empty())
            label = std::ranges::min_element(found->second, {}, &AdInfo::reorder)->userLabel;
    }
    util::Report::instance().ReportStatInfo("buypage_abtest_report",
                                            base::WriteJson(base::JsonObject({{"userLabel", label}})));
}

void PopupsCompanion::OnGiftBoxData(WPARAM ticket) {
    m_windows.SetGiftTicket(ticket);
    m_queue.OnGiftBoxOffer();
}

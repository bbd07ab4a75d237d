#include "popups/PopupsCompanion.h"

#include "base/Json.h"
#include "service/DataManager.h"
#include "telemetry/Report.h"

void PopupsCompanion::ReportBuyPageAbTest() {
    // The service has no label for the adverts yet; the report still says which page was seen.
    Json::Value params(Json::objectValue);
    params["userLabel"] = "";
    util::Report::instance().ReportStatInfo("buypage_abtest_report", base::WriteJson(params));
}

void PopupsCompanion::OnGiftBoxData(WPARAM ticket) {
    m_windows.SetGiftTicket(ticket);
    m_queue.OnGiftBoxOffer();
}

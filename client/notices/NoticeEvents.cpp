#include "notices/NoticeEvents.h"

#include "telemetry/Report.h"

void ReportNoticeEvent(const char* event, const std::string& params) {
    util::Report::instance().ReportStatInfo(event, params);
}

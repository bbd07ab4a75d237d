#include "account/login/LoginReports.h"

#include "base/Json.h"
#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "service/Interface.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"

#include <windows.h>

namespace {

void ReportWithCommonFacts(const char* keyword, Json::Value facts) {
    // The service expects the member, but a session id is a secret, and unsent events wait in a file.
    facts["sessionId"] = "";
    facts["pageName"] = "LoginUI";
    facts["mac"] = util::CSysInfo::GetMac();
    facts["model"] = util::CSysInfo::GetOSName();
    util::Report::instance().ReportStatInfo(keyword, base::WriteJson(facts));
}

} // namespace

void ReportLoginFailure(const std::string& step, const ServiceResult& reply) {
    // A reply that could not be read may still be that of a successful login.
    const bool isRefusal = reply.code > 0 || reply.IsForPage();
    MainReport::instance().PushMetric("Zod_Login", step, reply.code, isRefusal ? reply.replyText : reply.message);
}

void ReportLoginWindowShown() {
    ReportWithCommonFacts("intro", base::JsonObject({{"imei", ""},
                                                     {"source", util::regedit::GetInstallChannel().id},
                                                     {"version", util::Interface::GetVersion()},
                                                     {"client", "win"},
                                                     {"ip", ""},
                                                     {"cuid", util::CSysInfo::GetMachineId()}}));
    const std::string screen = base::Format("%dx%d", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // The service's key does end in a blank.
    ReportWithCommonFacts("startInfo",
                          base::JsonObject({{"clientResolution", screen}, {"romVersion ", GetNtVersion()}}));
}

#include "play/PlayReport.h"

#include "base/Json.h"
#include "base/SysInfo.h"
#include "base/Version.h"
#include "player/ErrorTexts.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "telemetry/Report.h"

namespace PlayReport {
namespace {

constexpr char kFailedStage[] = "3";

bool IsNetworkFault(int code) {
    return code == 0x10003 || code == 0x10005 || (code >= 0x20001 && code <= 0x20006);
}

} // namespace

void Report(const std::string& padCode, const std::string& playType, const std::string& padType,
            const std::string& errorCode, const std::string& errorInfo) {
    const int memoryMb = static_cast<int>(util::CSysInfo::GetTotalMemoryGB() * 1024);
    // No session id: reports wait in a plain file while the service is out of reach.
    const Json::Value report =
        base::JsonObject({{"userId", std::to_string(CDataManager::instance().GetUserInfo().userId)},
                          {"padCode", padCode},
                          {"playType", playType},
                          {"padType", padType},
                          {"errorCode", errorCode},
                          {"errorInfo", errorInfo},
                          {"mac", util::CSysInfo::GetMac()},
                          {"memorySize", base::Format("%dMB", memoryMb)},
                          {"romVersion", base::kVersion},
                          {"action", "hz"}});
    util::Report::instance().ReportStatInfo("padPlay", base::WriteJson(report));
}

void ReportError(const std::string& padCode, int code) {
    const std::string text = player::DisconnectText(code, player::UnknownRefusal::WithoutCode);
    if (IsNetworkFault(code))
        util::Report::instance().ReportCtlNetwork("1", text, std::to_string(code), padCode);
    const PadInfo pad = PadDataManager::instance().FindByPadCode(padCode).value_or(PadInfo());
    Report(padCode, kFailedStage, pad.padType, std::to_string(code), text);
}

} // namespace PlayReport

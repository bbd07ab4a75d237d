#include "records/MainRecords.h"

#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/SysInfo.h"
#include "base/Text.h"
#include "records/HiddenOrders.h"
#include "records/LastCrash.h"
#include "service/DataManager.h"
#include "service/api/Reminders.h"
#include "telemetry/Report.h"

namespace {

std::string Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return base::Format("%d%02d%02d", now.wYear, now.wMonth, now.wDay);
}

} // namespace

MainRecords::MainRecords() {
    ReportLastCrash();
}

void MainRecords::StartAccount() {
    DeleteHiddenOrders();
}

void MainRecords::DeleteHiddenOrders() {
    const std::string path = util::Path::GetNoShowRecordFile();
    const std::optional<std::string> text = path.empty() ? std::nullopt : base::ReadTextFile(path);
    const std::vector<std::string> ids = hidden_orders::Parse(text.value_or(""));
    if (ids.empty())
        return;
    api::RequestDeleteOrders(ids, false).Send(m_lifetime, [path, ids](const Reply<>& reply) {
        if (const auto left = hidden_orders::LeftAfterReply(ids, reply.code, reply.message))
            KeepHiddenOrders(path, *left);
    });
}

void MainRecords::StampExpireReminderDate() {
    if (CDataManager::instance().Data()->expiringPads.empty())
        return;
    const base::IniFile file(base::ProgramFolder() + "config.ini");
    const std::string today = Today();
    if (util::StringU::ReplaceAll(file.GetText("ExpireTime", "Time"), " ", "") != today)
        file.SetText("ExpireTime", "Time", today);
}

// The file is replaced in one step, so that a failed write leaves the orders that it held.
void KeepHiddenOrders(const std::string& path, const std::vector<std::string>& ids) {
    if (ids.empty()) {
        if (!base::RemoveFile(path))
            TS_LOG_ERROR("删除文件失败：%lu", GetLastError());
    } else if (!base::WriteFileSafe(path, hidden_orders::Format(ids))) {
        TS_LOG_ERROR("the hidden orders could not be kept");
    }
}

void ReportLastCrash() {
    const std::string textPath = util::Path::GetCrashDataPath();
    const std::string dumpPath = util::Path::GetMiniDumpPath();
    const std::string timePath = util::Path::GetCrashTimePath();
    if (!base::FileExists(textPath) || !base::FileExists(dumpPath))
        return;
    const std::string text = last_crash::EventText(base::ReadTextFile(textPath).value_or(""));
    if (!text.empty()) {
        const base::IniFile times(timePath);
        if (!util::Report::instance().ReportCrashInfo(text, dumpPath, times.GetText("CrashInfo", "crashTime"),
                                                      times.GetText("CrashInfo", "funcType"),
                                                      util::CSysInfo::GetMemoryInfo()))
            return; // the next start tries again
    }
    // The dump's copy stays for the log report, which also carries a dump too large for the event.
    for (const std::string& path : {textPath, dumpPath, timePath})
        base::RemoveFile(path);
}

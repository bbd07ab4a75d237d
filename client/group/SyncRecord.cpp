#include "group/SyncRecord.h"

#include "base/IniFile.h"
#include "base/Path.h"
#include "service/CfgDtMgr.h"

namespace {

constexpr char kSection[] = "System Settings";
constexpr int kMostDelaySeconds = 9999;

} // namespace

SyncSettings ChooseSyncSettings(int syncDelay, int syncDelayTime, int syncExitTip, int serviceSwitch) {
    if (serviceSwitch != 1 || syncDelay != 1)
        return {};
    return {.delayed = true,
            .maxDelay = std::chrono::seconds(std::clamp(syncDelayTime, 0, kMostDelaySeconds)),
            .exitTip = syncExitTip == 1};
}

SyncSettings ReadSyncSettings() {
    const base::IniFile settings(util::Path::GetUserSystemIniPath());
    return ChooseSyncSettings(
        settings.GetInt(kSection, "SyncDelay", -1), settings.GetInt(kSection, "SyncDelayTime", -1),
        settings.GetInt(kSection, "SyncExitTip", -1), CfgDtMgr::instance().GetSyncOperationDelaySwitch());
}

void SyncRecord::Begin(const SyncSettings& settings) {
    m_replay.SetMaxDelay(settings.maxDelay);
    m_exitTip = settings.exitTip;
    m_recording = settings.delayed;
}

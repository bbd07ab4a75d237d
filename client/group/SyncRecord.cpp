#include "group/SyncRecord.h"

#include "base/UserSettings.h"
#include "service/CfgDtMgr.h"

namespace {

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
    return ChooseSyncSettings(prefs::Get(prefs::kSyncDelay) ? 1 : 0, prefs::Get(prefs::kSyncDelayTime),
                              prefs::Get(prefs::kSyncExitTip) ? 1 : 0,
                              CfgDtMgr::instance().GetSyncOperationDelaySwitch());
}

void SyncRecord::Begin(const SyncSettings& settings) {
    m_replay.SetMaxDelay(settings.maxDelay);
    m_exitTip = settings.exitTip;
    m_recording = settings.delayed;
}

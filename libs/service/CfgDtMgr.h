// The remote configuration: every value that a configuration reply has brought, by its code. Any thread.
#pragma once

#include "base/LockedMap.h"
#include "base/Singleton.h"

#include <string>

class CfgDtMgr : public vokt::singleton<CfgDtMgr> {
public:
    // The fallback also stands for a value that is no number.
    int GetConfigInt(const std::string& code, int fallback) const;
    std::string GetConfigString(const std::string& code, const std::string& fallback = {}) const;
    // Also applies the values that steer the layers below: the log level and the wallet threshold.
    void SetConfig(const std::string& code, const std::string& value);

    int GetPlayerWindowVersion() const;
    // 1 when group commands are delayed for macro replay.
    int GetSyncOperationDelaySwitch() const;
    int GetCombinedPaymentsRemind() const;
    // WebRTC is tried before P2P TCP; known after api::RequestP2pStreamModeConfig.
    bool IsFirstWebRtc() const;
    // In kbit/s, for the capture levels 1 to 4; any other level gets the lowest rate.
    int GetCaptureBitrate(int level) const;

private:
    LockedMap<std::string, std::string> m_values;
};

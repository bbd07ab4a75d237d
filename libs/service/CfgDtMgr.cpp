#include "service/CfgDtMgr.h"

#include "base/Log.h"
#include "base/SysInfo.h"
#include "base/Text.h"

#include <array>

int CfgDtMgr::GetConfigInt(const std::string& code, int fallback) const {
    return base::ParseNumber(TrimSpace(GetConfigString(code))).value_or(fallback);
}

std::string CfgDtMgr::GetConfigString(const std::string& code, const std::string& fallback) const {
    return m_values.Find(code).value_or(fallback);
}

void CfgDtMgr::SetConfig(const std::string& code, const std::string& value) {
    m_values.Set(code, value);
    const int number = GetConfigInt(code, -1);
    if (code == "config_win_log_level" && number >= 0 && number <= static_cast<int>(LogLevel::Off))
        TSLog::instance().SetLevel(static_cast<LogLevel>(number));
    if (code == "config_pc_wallet_show_threshold")
        util::CSysInfo::instance().SetWalletLevelLimit(number);
}

int CfgDtMgr::GetPlayerWindowVersion() const {
    return GetConfigInt("config_player_window_version", 0);
}

int CfgDtMgr::GetSyncOperationDelaySwitch() const {
    return GetConfigInt("config_synchronous_operation_delay_switch", 0);
}

int CfgDtMgr::GetCombinedPaymentsRemind() const {
    return GetConfigInt("config_combined_payments_remind", 1);
}

bool CfgDtMgr::IsFirstWebRtc() const {
    const std::string modes = GetConfigString("config_pad_p2p_stream_mode_list");
    return modes.substr(0, modes.find(',')) == "1";
}

int CfgDtMgr::GetCaptureBitrate(int level) const {
    constexpr std::array kDefaults{4096, 2048, 1024, 512};
    if (level < 1 || level > std::ssize(kDefaults))
        return kDefaults.back();
    const auto index = static_cast<size_t>(level - 1);
    const std::vector<std::string> rates = util::StringU::Split(GetConfigString("config_capture_bitrate_levels"), ", ");
    if (rates.size() != kDefaults.size())
        return kDefaults[index];
    return base::ParseNumber(rates[index]).value_or(kDefaults[index]);
}

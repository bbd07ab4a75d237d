#include "service/ConfigThread.h"

#include "base/Threads.h"
#include "service/DataManager.h"
#include "service/api/Config.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kTick = 1s;
constexpr Clock::duration kInterval = 30min;
constexpr Clock::duration kRetryInterval = 30s;

// The codes that are read through CfgDtMgr without a request of their own.
const std::vector<std::string> kCodes{
    "config_bitrate_levels_h264",
    "config_bitrate_levels_h265",
    "config_capture_bitrate_levels",
    "config_control_max_fps",
    "config_control_max_fps_max_speed",
    "config_enable_h265",
    "config_player_window_version",
    "config_remote_control_quality_setting_enable",
    "config_sync_control_max_bitrate",
    "config_sync_control_min_mitrate",
    "config_synchronous_operation_delay_switch",
    "config_win_log_level",
};

} // namespace

void ConfigThread::DoRun(std::stop_token stop) {
    std::optional<Clock::time_point> due;
    do {
        if (CDataManager::instance().GetUserInfo().IsLoggedIn())
            m_padRefresh.Start();
        if (!due || (Clock::now() >= *due && !m_minimized)) {
            const bool fetched = api::RequestConfigs(kCodes).Run(stop).Ok();
            due = Clock::now() + (fetched ? kInterval : kRetryInterval);
        }
    } while (base::SleepFor(stop, kTick));
    m_padRefresh.Join();
}

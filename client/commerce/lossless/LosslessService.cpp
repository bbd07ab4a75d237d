#include "commerce/lossless/LosslessService.h"

#include "base/Log.h"
#include "service/CfgDtMgr.h"
#include "service/PadDataManager.h"
#include "service/api/Config.h"
#include "service/api/Pads.h"

namespace {

constexpr char kIntervalCode[] = "config_pad_lossless_renewal_client_progress_interval_second";

void LogFailure(int requestId, const ServiceResult& reply) {
    TS_LOG_ERROR("%d, %s", requestId, reply.message.empty() ? "error" : reply.message.c_str());
}

class ServiceOfMoves final : public LosslessService {
public:
    std::optional<int> LoadInterval(const std::stop_token& stop) override {
        const auto reply = api::RequestConfigs({kIntervalCode}).Run(stop);
        if (!reply.Ok()) {
            LogFailure(39, reply);
            return std::nullopt;
        }
        const int seconds = CfgDtMgr::instance().GetConfigInt(kIntervalCode, 0);
        return seconds > 0 ? std::optional(seconds) : std::nullopt;
    }

    std::optional<std::vector<LosslessProgressRow>> QueryProgress(const std::vector<int>& userPadIds,
                                                                  const std::stop_token& stop) override {
        const auto reply = api::RequestLosslessProgress(userPadIds).Run(stop);
        if (!reply.Ok()) {
            LogFailure(145, reply);
            return std::nullopt;
        }
        return reply->rows;
    }

    PadRefresh RefreshPad(int userPadId, int groupId, const std::stop_token& stop) override {
        // The reply's endpoints are stored as it arrives.
        const auto reply = api::RequestPadsByIds({userPadId}).Run(stop);
        if (!reply.Ok()) {
            LogFailure(10, reply);
            return {};
        }
        PadRefresh refreshed{.ok = true};
        for (PadInfo pad : reply->padList) {
            if (pad.userPadId != userPadId)
                continue;
            pad.remainingTime = reply->remainingTime.value_or(pad.remainingTime);
            pad.recoveryStatus = reply->recoveryStatus.value_or(pad.recoveryStatus);
            pad.times = reply->times.value_or(pad.times);
            if (pad.groupId < 0)
                pad.groupId = groupId;
            if (!api::RefreshSpeedBindStatus(pad, stop))
                TS_LOG_ERROR("%d, %s", 181, "no binding list");
            if (pad.padId > 0)
                PadDataManager::instance().UpdatePadInfoByUserPadId(pad);
            refreshed.pad = std::move(pad);
            break;
        }
        return refreshed;
    }
};

} // namespace

std::unique_ptr<LosslessService> MakeLosslessService() {
    return std::make_unique<ServiceOfMoves>();
}

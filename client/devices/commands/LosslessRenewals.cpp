#include "devices/commands/LosslessRenewals.h"

#include "devices/DeviceFeatures.h"
#include "service/PadDataManager.h"
#include "service/api/PadCommands.h"
#include "service/api/Pads.h"
#include "shell/Tips.h"

namespace {

constexpr int kCannotCancel = 1106225;
constexpr int kCancelFailed = 1106226;
constexpr int kErrorTipSeconds = 3;

std::string CancelFailure(const ServiceResult& result) {
    if (result.code == kCancelFailed)
        return "操作失败, 请重试";
    return result.code == kCannotCancel ? "当前状态不能取消" : result.message;
}

} // namespace

void LosslessRenewals::OnProgress(const LosslessProgressInfo& progress) {
    PadDataManager& store = PadDataManager::instance();
    if (progress.state == LosslessProgressInfo::kFinished) {
        m_progress.erase(progress.padId);
        if (progress.pad && progress.pad->padId > 0) {
            store.UpdatePadInfoByUserPadId(*progress.pad);
            return m_owner.RefreshTileFromStore(progress.pad->padId);
        }
        // No record of the device came with the end, and perhaps nothing more will come of this move: the device is
        // read here.
        store.SetShowStatus(progress.userPadId, PadState::Unknown);
        m_owner.RefreshTileFromStore(progress.padId);
        // The device may come back with another pad id.
        api::RequestFindPadInfo(progress.userPadId)
            .Send(m_lifetime, [this, userPadId = progress.userPadId](const Reply<PadDetail>&) {
                if (const std::optional<PadInfo> pad = PadDataManager::instance().FindByUserPadId(userPadId))
                    m_owner.RefreshTileFromStore(pad->padId);
            });
        return;
    }
    m_progress[progress.padId] = progress;
    store.SetShowStatus(progress.userPadId, PadState::LosslessRenewal);
    m_owner.RefreshTileFromStore(progress.padId);
}

LosslessProgressInfo LosslessRenewals::ProgressOf(int padId) const {
    const auto found = m_progress.find(padId);
    return found == m_progress.end() ? LosslessProgressInfo() : found->second;
}

void LosslessRenewals::AskAndCancel(const PadInfo& pad) {
    const int renewalId = ProgressOf(pad.padId).id;
    // Until the first progress names the move, there is nothing that the service could cancel.
    if (renewalId <= 0)
        return ShowTip(m_owner.OwnerWindow(), "当前状态不能取消", kErrorTipSeconds);
    const base::LifetimeToken account = m_lifetime.Token();
    if (!DeviceFeatures::instance().confirmLosslessCancel(m_owner.OwnerWindow()) || !account.Alive())
        return;
    m_owner.SetWaiting(true);
    api::RequestLosslessRenewalCancel(renewalId).Send(m_lifetime, [this, pad](const Reply<>& reply) {
        m_owner.SetWaiting(false);
        if (reply.Ok())
            OnCancelled(pad);
        else if (!reply.IsForPage())
            ShowTip(m_owner.OwnerWindow(), CancelFailure(reply), kErrorTipSeconds);
    });
}

void LosslessRenewals::OnCancelled(const PadInfo& pad) {
    DeviceFeatures::instance().forgetLosslessRenewal(pad.userPadId);
    m_progress.erase(pad.padId);
    PadDataManager::instance().SetShowStatus(pad.userPadId, PadState::Unknown);
    m_owner.RefreshTileFromStore(pad.padId);
}

void LosslessRenewals::Retry(const PadInfo& pad) {
    m_owner.SetWaiting(true);
    api::RequestLosslessRenewalRetry(ProgressOf(pad.padId).id).Send(m_lifetime, [this, pad](const Reply<>& reply) {
        m_owner.SetWaiting(false);
        if (reply.Ok())
            DeviceFeatures::instance().watchLosslessRenewal(pad);
        else if (!reply.IsForPage())
            ShowTip(m_owner.OwnerWindow(), reply.message, kErrorTipSeconds);
    });
}

void LosslessRenewals::Reset() {
    m_progress.clear();
    m_lifetime.Renew();
}

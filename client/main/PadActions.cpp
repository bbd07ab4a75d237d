#include "main/PadActions.h"

#include "base/MessagePayload.h"
#include "service/PadDataManager.h"
#include "service/api/Upgrade.h"
#include "shell/MsgBoxes.h"

void PadActions::UpgradePad(const PadInfo& pad) const {
    if (cashier::IsUpgradableIos(pad))
        api::RequestCheckSupportMac(pad.padCode).PostTo(m_parts.Hwnd());
    else
        api::RequestPreviewUp(pad.padCode).PostTo(m_parts.Hwnd());
}

void PadActions::OnSupportMac(const OPERATION_DATA& record) const {
    const Reply<MacSupport> reply(record);
    if (reply->supportMac == "1")
        api::RequestPreviewUp(record.GetParam("padCode")).PostTo(m_parts.Hwnd());
    else
        ShowMsgBox(m_parts.Hwnd(), reply.Ok() ? "暂不支持当前云手机的升级功能" : reply.message);
}

void PadActions::OnPreviewUp(const OPERATION_DATA& record) const {
    if (!record.Ok() && record.code != api::kTooLittleTimeToUpgrade) {
        base::PostOwned(m_parts.Hwnd(), WM_PC_SHOW_ERROR_TEXT, std::make_unique<std::string>(record.message));
        return;
    }
    const std::optional<PadInfo> pad = PadDataManager::instance().FindByPadCode(record.GetParam("padCode"));
    if (!pad)
        return;
    if (record.Ok()) {
        m_navigator.JumpToBuyCenter(cashier::UpgradeQuery(*pad));
    } else if (ShowMsgBoxUpdateDevice(m_parts.Hwnd(), {.text = "您的云手机剩余时长不足一天，请续费后再进行升级",
                                                       .type = MsgBoxType::Confirm})) {
        m_navigator.RenewSelectedDecives({*pad}, {});
    }
}

void PadActions::OpenUploadWindow(std::vector<PadInfo> pads, const std::string& startTime) const {
    const base::LifetimeToken open = m_parts.window.Token();
    if (pads.empty()) {
        pads = m_parts.SelectedPads();
        const bool hadIos = std::erase_if(pads, std::mem_fn(&PadInfo::IsIos)) > 0;
        if (std::erase_if(pads, std::mem_fn(&PadInfo::IsGrantedToUser)) > 0)
            ShowMsgBox(m_parts.Hwnd(), "已经筛去被授权设备");
        if (hadIos && open.Alive())
            ShowMsgBox(m_parts.Hwnd(), "iPhone云手机暂不支持文件上传，已自动为您去除iPhone云手机！");
    }
    if (pads.empty() || !open.Alive())
        return;

    std::vector<UploadTarget> targets;
    for (const PadInfo& pad : pads)
        targets.push_back({pad.padCode, pad.padName, pad.uploadServer});
    m_parts.uploads->ShowUploads(targets, startTime);
}

// A member may have left the device centre's selection since the group started, when its record stopped matching the
// query, and it follows the main window all the same.
std::vector<PadInfo> PadActions::SyncPads() const {
    std::vector<PadInfo> pads;
    for (const int userPadId : m_parts.play->GetGroupUserPadIds()) {
        if (std::optional<PadInfo> pad = PadDataManager::instance().FindByUserPadId(userPadId))
            pads.push_back(std::move(*pad));
    }
    return pads;
}

void PadActions::RebootSyncPads() const {
    if (const std::vector<PadInfo> pads = SyncPads(); !pads.empty())
        m_parts.padCenter->RebootPads(pads);
}

void PadActions::ResetSyncPads() const {
    if (const std::vector<PadInfo> pads = SyncPads(); !pads.empty())
        m_parts.padCenter->ResetPads(pads);
}

#include "devices/commands/PadCommands.h"

#include "base/ClipBoard.h"
#include "base/Time.h"
#include "devices/DeviceFeatures.h"
#include "devices/commands/PadRestarts.h"
#include "service/AbnormalPads.h"
#include "service/PadDataManager.h"
#include "service/api/PadCommands.h"
#include "shell/MsgBoxes.h"
#include "shell/SmallBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr int kNameRefused = 1106019;
constexpr int kNameNotAllowed = 1106127;
constexpr int kLongTipSeconds = 3;

DeviceFeatures& Features() {
    return DeviceFeatures::instance();
}

void Renew(const PadInfo& pad) {
    Features().host->Renew(pad, CommonUtil::GetTimeString());
}

void ReportRename(RenameOrigin origin, const ServiceResult& result) {
    Json::Value params =
        base::JsonObject({{"from", origin.fromTile ? "preview" : "list"}, {"isMenu", origin.byMenu ? 1 : 0}});
    if (!result.Ok())
        params["Fail"] = result.message;
    util::Report::instance().ReportStatInfo("usrmenu_padrename_click", base::WriteJson(params));
}

UpdateNameBox::Kind RenameOutcome(int code) {
    if (code == result_code::kOk)
        return UpdateNameBox::Kind::Success;
    return code == kNameRefused || code == kNameNotAllowed ? UpdateNameBox::Kind::Warning : UpdateNameBox::Kind::Error;
}

} // namespace

bool PadCommands::IsAvailable(PadCommand command) {
    switch (command) {
    case PadCommand::Play:
        return Features().checkAndPlayPad != nullptr;
    case PadCommand::Record:
        return Features().recordPad != nullptr && !Features().isGroupMode();
    case PadCommand::Upload:
        return Features().host->CanUpload();
    case PadCommand::Renew:
    case PadCommand::Upgrade:
        return Features().host->CanBuy();
    case PadCommand::NetworkTest:
        return Features().showNetworkTest != nullptr;
    case PadCommand::NewDevice:
        return Features().showNewDevice != nullptr;
    case PadCommand::RedBeans:
        return Features().showRedBeanExchange != nullptr;
    case PadCommand::Grant:
        return Features().showGrant != nullptr;
    case PadCommand::Exchange:
        return Features().showExchange != nullptr;
    case PadCommand::CancelLossless:
        return Features().confirmLosslessCancel != nullptr;
    default:
        return true;
    }
}

bool PadCommands::CheckMacroIdle(HWND owner) {
    if (Features().isMacroIdle())
        return true;
    ShowMsgBox(owner, "宏命令正在进行时，请关闭宏命令再进行操作");
    return false;
}

void PadCommands::Run(PadCommand command, const PadInfo& pad) {
    if (!IsAvailable(command))
        return;
    switch (command) {
    case PadCommand::Play:
        return Features().checkAndPlayPad(Window(), pad);
    case PadCommand::Record:
        return Features().recordPad(Window(), pad);
    case PadCommand::CopyPadCode:
        return Copy(pad.padCode, "复制成功", "复制失败");
    case PadCommand::CopyBindingCode:
        return Copy(pad.bindingCode, "成功复制绑定码", "复制绑定码失败");
    case PadCommand::Rename:
        if (CheckMacroIdle(Window()))
            m_owner.BeginRename(pad.padId, ShownName(pad));
        return;
    case PadCommand::Restart:
        return m_restarts.AskAndReboot(pad);
    case PadCommand::FactoryReset:
        return AskAndReset(pad);
    case PadCommand::Upload:
        return Upload(pad);
    case PadCommand::NetworkTest:
        return Features().showNetworkTest(Window(), pad);
    case PadCommand::NewDevice:
        return NewDevice(pad);
    case PadCommand::Renew:
        return Renew(pad);
    case PadCommand::Upgrade:
        if (!CheckFreePad(pad))
            Features().host->UpgradePad(pad);
        return;
    case PadCommand::RedBeans:
        return Features().showRedBeanExchange(Window(), pad);
    case PadCommand::Grant:
        return Features().showGrant(Window(), pad);
    case PadCommand::Exchange:
        return Exchange(pad);
    case PadCommand::Replace:
        return ReplacePad(pad);
    case PadCommand::MarkAbnormal:
        return ToggleAbnormalMark(pad);
    case PadCommand::CancelLossless:
        return m_lossless.AskAndCancel(pad);
    case PadCommand::RetryLossless:
        return m_lossless.Retry(pad);
    }
}

void PadCommands::Copy(const std::string& text, const char* done, const char* failed) const {
    ShowTip(Window(), util::ClipBoard::SetClipBoardText(Window(), text) ? done : failed);
}

const std::string& PadCommands::ShownName(const PadInfo& pad) const {
    const auto pending = m_pendingNames.find(pad.padId);
    return pending == m_pendingNames.end() ? pad.padName : pending->second;
}

void PadCommands::Rename(const PadInfo& pad, const std::string& name, RenameOrigin origin) {
    m_pendingNames[pad.padId] = name;
    m_owner.ScheduleDraw();
    api::RequestUpdatePadName(pad.userPadId, pad.padCode, name)
        .Send(m_lifetime, [this, padId = pad.padId, name, origin](const Reply<>& reply) {
            ReportRename(origin, reply);
            OnRenamed(padId, name, reply);
        });
}

void PadCommands::OnRenamed(int padId, const std::string& name, const ServiceResult& result) {
    m_pendingNames.erase(padId);
    m_owner.RefreshTileFromStore(padId);
    if (result.IsForPage())
        return;
    const base::LifetimeToken account = m_lifetime.Token();
    UpdateNameBox(Window(), RenameOutcome(result.code), result.Ok() ? "" : result.message).DoModal();
    if (account.Alive() && !result.Ok())
        m_owner.BeginRename(padId, name);
}

void PadCommands::MoveToGroup(const std::vector<PadInfo>& pads, int groupId) {
    if (pads.empty()) {
        ShowMsgBox(Window(), "请勾选需要迁移分组的云手机");
        return;
    }
    if (!CheckMacroIdle(Window()))
        return;

    std::set<int> moved;
    for (const PadInfo& pad : pads) {
        if (pad.groupId != groupId)
            moved.insert(pad.userPadId);
    }
    util::Report::instance().ReportStatInfo("btcdialog_transgroup_click",
                                            util::Report::MakeIntParam("num", std::ssize(moved)));
    if (moved.empty())
        return;
    api::RequestAddPadToGroup(groupId, moved).Send(m_lifetime, [this, pads](const Reply<>& reply) {
        for (const PadInfo& pad : pads)
            m_owner.RefreshTileFromStore(pad.padId);
        if (!reply.IsForPage())
            ShowTip(Window(), reply.Ok() ? "移动分组成功" : reply.message);
    });
}

void PadCommands::AskAndReset(const PadInfo& pad) {
    const base::LifetimeToken account = m_lifetime.Token();
    const MsgBoxParam question{.text =
                                   "恢复出厂设置将清除云手机内所有数据，请谨慎使用，恢复出厂设置期间云手机将无法操作。",
                               .title = "恢复出厂",
                               .type = MsgBoxType::Confirm,
                               .destructive = true};
    if (ShowMsgBox(Window(), question) && account.Alive())
        m_restarts.FactoryReset({pad});
}

void PadCommands::Upload(const PadInfo& pad) const {
    if (!CheckStillThere(pad))
        return;
    if (IsIphoneLevel(pad))
        ShowMsgBox(Window(), "iPhone云手机暂不支持文件上传");
    else
        Features().host->OpenUploadWindow(pad, CommonUtil::GetTimeString());
}

void PadCommands::NewDevice(const PadInfo& pad) const {
    if (CheckFreePad(pad) || !CheckStillThere(pad))
        return;
    if (const std::string_view refusal = NewDeviceRefusal(pad); !refusal.empty())
        ShowMsgBox(Window(), std::string(refusal));
    else
        Features().showNewDevice(Window(), pad);
}

bool PadCommands::MayExchange() const {
    if (Features().playWindowCount() > 0) {
        ShowMsgBox(Window(), "请先关闭播放窗口");
        return false;
    }
    return CheckMacroIdle(Window());
}

void PadCommands::Exchange(const PadInfo& pad) const {
    if (MayExchange())
        Features().showExchange(Window(), pad);
}

void PadCommands::BatchExchange(const std::vector<PadInfo>& pads) const {
    if (Features().showBatchExchange && !pads.empty() && MayExchange())
        Features().showBatchExchange(Window(), pads);
}

void PadCommands::ReplacePad(const PadInfo& pad) {
    if (Features().playWindowCount() > 0) {
        ShowMsgBox(Window(), "在控制云手机时不能进行更换操作！");
        return;
    }
    const base::LifetimeToken account = m_lifetime.Token();
    const std::optional<ReplacePadChoice> choice = ShowReplacePadConfirm(Window());
    if (!choice || !account.Alive())
        return;

    m_owner.SetWaiting(true);
    api::RequestReplacePad(pad.padCode, choice->keepAppIcons).Send(m_lifetime, [this, pad](const Reply<>& reply) {
        m_owner.SetWaiting(false);
        if (!reply.IsForPage())
            ShowTip(Window(), reply.message, kLongTipSeconds);
        if (!reply.Ok())
            return;
        if (AbnormalPads::instance().Unmark(pad.padCode))
            PostMessageW(Window(), WM_PC_ABNORMAL_CHANGED, 0, 0);
        m_owner.RefreshPadList();
    });
}

void PadCommands::ToggleAbnormalMark(const PadInfo& pad) {
    AbnormalPads& abnormal = AbnormalPads::instance();
    const bool detected = abnormal.detected.contains(pad.padCode);
    bool changed = abnormal.Unmark(pad.padCode);
    if (!changed && !detected && abnormal.marks.size() < AbnormalPads::kMostMarks) {
        abnormal.marks.push_back({pad.padCode, pad.padName, pad.IsFaulty() ? "故障" : "在线",
                                  TimeLeftText(pad, CommonUtil::GetTimeStampMs()), pad.userPadId});
        changed = true;
    }
    if (changed)
        PostMessageW(Window(), WM_PC_ABNORMAL_CHANGED, 0, 0);
    if (detected)
        ShowMsgBox(Window(), "该设备已经被系统检测为异常设备.");
    else if (!changed)
        ShowMsgBox(Window(), "最多只能标记200台异常设备!");
}

// True when the device is a free one, which is offered a renewal in place of the command.
bool PadCommands::CheckFreePad(const PadInfo& pad) const {
    if (pad.isFree <= 0)
        return false;
    const base::LifetimeToken account = m_lifetime.Token();
    const MsgBoxParam offer{
        .text = "续费后即可享受该功能特权", .type = MsgBoxType::Confirm, .confirmCaption = "前往续费"};
    if (ShowMsgBox(Window(), offer) && account.Alive())
        Renew(pad);
    return true;
}

bool PadCommands::CheckStillThere(const PadInfo& pad) const {
    if (PadDataManager::instance().FindByPadId(pad.padId))
        return true;
    ShowMsgBox(Window(), "没有找到该设备信息");
    return false;
}

void PadCommands::Reset() {
    m_lifetime.Renew();
    m_pendingNames.clear();
    m_lossless.Reset();
}

#include "toolbar/DeviceSwitch.h"

#include "base/Log.h"
#include "channel/PlayParams.h"
#include "popups/PlayBoxes.h"

namespace playkit {
namespace {

constexpr std::chrono::seconds kPatience{10};
constexpr std::string_view kNoDevice = "-1";

std::string HotKeyTip(const std::string& hotKey) {
    return hotKey.empty() ? "暂未设置快捷键" : base::Format("快捷键：%s", hotKey.c_str());
}

void Refuse(PlayWindow& window, const char* event, const char* text) {
    window.Host().Report(event);
    ShowToast(window.Handle(), text);
}

} // namespace

DeviceSwitch::DeviceSwitch(PlayWindow& window, ToolbarView& view)
    : m_window(window), m_state(window.State()), m_view(view) {
    UpdateButtons();
}

void DeviceSwitch::SwitchPlayNextDev(SwitchDirection direction) {
    if (m_state.syncMode)
        return Refuse(m_window, "insynctoast_report", "同步操作中不可使用");
    if (m_state.macroMode || m_state.showRecord)
        return Refuse(m_window, "inmacrotoast_report", "宏方案中不可使用");
    if (m_step != Step::Idle)
        return;

    TS_LOG_INFO("SwitchPlayNextDev:%s", m_state.pad.padCode.c_str());
    m_direction = direction;
    m_state.switchingDevice = true;
    Enter(Step::AwaitingAnswer);
    m_window.Host().RequestNeighbour(direction);
}

void DeviceSwitch::OnRecvGetNextPadInfo(const std::string& padCode) {
    TS_LOG_INFO("OnRecvGetNextPadInfo:%s", padCode.c_str());
    // A late answer: the window has given up waiting and plays on.
    if (m_step != Step::AwaitingAnswer)
        return;
    if (padCode != kNoDevice) {
        Enter(Step::AwaitingDevice);
        return m_window.StopPlay();
    }
    GiveUp();
    if (m_direction == SwitchDirection::Previous)
        Refuse(m_window, "firstpadtoast_report", "当前已是第一台");
    else
        Refuse(m_window, "lastpadtoast_report", "当前已是最后一台");
}

void DeviceSwitch::SwitchDev(const std::string& paramsJson) {
    channel::PlayParamMap params;
    if (!channel::AddPlayParams(paramsJson, params)) {
        TS_LOG_ERROR("parse failed: %zu bytes of play parameters", paramsJson.size());
        return GiveUp();
    }
    Enter(Step::Idle);
    m_window.SwitchPad(params);
}

void DeviceSwitch::GiveUp() {
    const bool hasStopped = m_step == Step::AwaitingDevice;
    m_state.switchingDevice = false;
    Enter(Step::Idle);
    if (hasStopped)
        m_window.Reconnect();
}

void DeviceSwitch::Enter(Step step) {
    m_step = step;
    if (step == Step::Idle)
        m_patience.Stop();
    else
        m_patience.Start(kPatience, [this] { GiveUp(); });
    UpdateButtons();
}

void DeviceSwitch::OnRecvHotKeyInfo(const std::string& json) {
    const auto hotKeys = base::ParseJson(json);
    if (!hotKeys)
        return TS_LOG_ERROR("parse failed: %s", json.c_str());
    m_state.hotkeyFront = base::JsonField<std::string>(*hotKeys, "hotkeyDevFront");
    m_state.hotkeyNext = base::JsonField<std::string>(*hotKeys, "hotKeyDevNext");
    UpdateButtons();
}

void DeviceSwitch::UpdateButtons() {
    const bool enabled = m_step == Step::Idle && !m_state.syncMode && !m_state.showRecord;
    m_view.SetEnabled(ToolKind::PreviousPad, enabled);
    m_view.SetEnabled(ToolKind::NextPad, enabled);
    m_view.SetToolTip(ToolKind::PreviousPad, HotKeyTip(m_state.hotkeyFront));
    m_view.SetToolTip(ToolKind::NextPad, HotKeyTip(m_state.hotkeyNext));
}

} // namespace playkit

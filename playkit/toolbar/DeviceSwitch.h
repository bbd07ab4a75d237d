// Moves a play window to the previous or next device, with the host's help. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "toolbar/ToolbarView.h"

namespace playkit {

class DeviceSwitch {
public:
    DeviceSwitch(PlayWindow& window, ToolbarView& view);

    // Asks the host. One request at a time.
    void SwitchPlayNextDev(SwitchDirection direction);
    // The host's answer: a pad code, or "-1" when there is no device that way.
    void OnRecvGetNextPadInfo(const std::string& padCode);
    // The new device's play parameters, which follow the answer or come unasked.
    void SwitchDev(const std::string& paramsJson);

    void OnRecvHotKeyInfo(const std::string& json);
    // Shows the state's hot keys, and whether a switch can be asked for.
    void UpdateButtons();

private:
    enum class Step { Idle, AwaitingAnswer, AwaitingDevice };

    void Enter(Step step);
    void GiveUp();

    PlayWindow& m_window;
    PlayState& m_state;
    ToolbarView& m_view;

    Step m_step = Step::Idle;
    SwitchDirection m_direction = SwitchDirection::Next;
    // A host that fails shows a box of its own and sends nothing.
    base::UiTimer m_patience;
};

} // namespace playkit

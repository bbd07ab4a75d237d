// What the toolbar's buttons do to the device itself: its keys, its keyboard, a shake, a restart, a reset.
// UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "toolbar/ToolbarView.h"

namespace playkit {

// Linux input event codes.
enum class HardKey { VolumeDown = 114, VolumeUp = 115, Tasks = 122, Back = 158, Home = 172 };

class DeviceCommands {
public:
    DeviceCommands(PlayWindow& window, ToolbarView& view) : m_window(window), m_view(view) {}

    void Press(HardKey key);
    void ShowTasks();
    void SwitchKeyboard();
    void UpdateKeyboardButton();
    void Shake();

    // These two ask the user first. `json` is what the host knows for a deep restart, or empty.
    void OnDeepReboot(const std::string& json);
    void FactoryReset();

private:
    void SendShakeSample(std::size_t index);

    PlayWindow& m_window;
    ToolbarView& m_view;
    base::UiTimer m_nextSample;
    bool m_askingToReboot = false;
};

} // namespace playkit

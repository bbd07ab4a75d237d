#include "toolbar/DeviceCommands.h"

#include "base/Log.h"
#include "input/InputSink.h"
#include "popups/PlayBoxes.h"
#include "widgets/RebotAlertUI.h"

namespace playkit {
namespace {

constexpr int kHardKeyboard = 0;
constexpr int kSoftKeyboard = 1;

constexpr std::chrono::milliseconds kShakeInterval{50};
// In m/s², along x, y and z.
constexpr float kShakeSamples[][3] = {{18.140408f, -13.018726f, 14.384073f},
                                      {-18.226601f, 12.674904f, 0.49371201f},
                                      {-18.226601f, 14.300858f, 14.386272f},
                                      {13.803864f, -12.225403f, 13.758541f}};

// Nothing for a text that is no JSON.
std::optional<bool> OffersDeepReboot(const std::string& json) {
    if (json.empty())
        return false;
    const auto data = base::ParseJson(json);
    if (!data)
        return std::nullopt;
    return std::ranges::any_of(std::array{"depthInfoIds", "migrationReceipt"}, [&](const char* name) {
        const Json::Value& member = base::JsonMember(*data, name);
        return member.isString() && !member.asString().empty();
    });
}

} // namespace

void DeviceCommands::Press(HardKey key) {
    m_window.Input().SendKey({KeyAction::Tap, static_cast<int>(key)});
}

void DeviceCommands::ShowTasks() {
    const PlayState& state = m_window.State();
    if (!state.IsIosPad() && !state.pad.padType.empty())
        return Press(HardKey::Tasks);
    Press(HardKey::Home);
    Press(HardKey::Home);
}

void DeviceCommands::SwitchKeyboard() {
    if (const auto player = m_window.Session().Online())
        player->SendKeyboardSwitch(m_window.State().keyboardMode == kSoftKeyboard ? kHardKeyboard : kSoftKeyboard);
}

void DeviceCommands::UpdateKeyboardButton() {
    m_view.SetToolTip(ToolKind::Keyboard, m_window.State().keyboardMode == kSoftKeyboard ? "软键盘" : "硬键盘");
}

void DeviceCommands::Shake() {
    if (m_window.Input().IsOnline() && !m_window.State().macroMode)
        SendShakeSample(0);
}

void DeviceCommands::SendShakeSample(std::size_t index) {
    const bool done = index == std::size(kShakeSamples);
    m_view.SetEnabled(ToolKind::Shake, done);
    if (done)
        return;
    const auto [x, y, z] = kShakeSamples[index];
    m_window.Input().SendAccelerometer(x, y, z);
    m_nextSample.Start(kShakeInterval, [this, index] { SendShakeSample(index + 1); });
}

void DeviceCommands::OnDeepReboot(const std::string& json) {
    const std::optional<bool> deepOffered = OffersDeepReboot(json);
    if (!deepOffered)
        return TS_LOG_ERROR("the data for a deep restart cannot be read");
    // A double click on the button brings two answers.
    if (std::exchange(m_askingToReboot, true))
        return;

    const PlayState& state = m_window.State();
    const std::string padCode = state.pad.padCode;
    const base::LifetimeToken window = m_window.Token();
    const bool speedBound = state.pad.speedBindStatus == 1 || state.pad.speedBindStatus == 2;
    const auto choice = widgets::RebotAlertUI(m_window.Handle(), {speedBound, *deepOffered}).Ask();
    if (!window.Alive())
        return;
    m_askingToReboot = false;
    // The client can give the window another device while it asks.
    if (choice == widgets::RebootChoice::None || state.pad.padCode != padCode)
        return;

    const bool deep = choice == widgets::RebootChoice::DeepReboot;
    m_window.Host().Reboot(deep ? json : std::string());
    if (deep || state.IsIosGrade5Pad())
        m_window.ClosePlayWindow();
}

void DeviceCommands::FactoryReset() {
    const std::string padCode = m_window.State().pad.padCode;
    const base::LifetimeToken window = m_window.Token();
    const bool confirmed =
        AskBeforeLoss(m_window.Handle(),
                      "恢复出厂设置将清除云手机内所有数据，请谨慎使用，恢复出厂设置期间云手机将无法操作。", "恢复出厂");
    if (confirmed && window.Alive() && m_window.State().pad.padCode == padCode)
        m_window.Host().FactoryReset();
}

} // namespace playkit

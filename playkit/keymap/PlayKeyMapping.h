// Key mapping in one play window: whether it is on, the device's keys, the touches they make, and the editor with
// its bar, its markers and the key button's pop-up. The host keeps the lists; this asks for them and saves them.
// UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "input/KeyMapping.h"
#include "keymap/ImmHandle.h"
#include "keymap/KeyCoverWnd.h"
#include "keymap/KeySettingWnd.h"
#include "keymap/KeySwitchWnd.h"
#include "keymap/MappedTouches.h"
#include "model/PlayWindow.h"
#include "toolbar/ToolbarClients.h"

#include <functional>
#include <optional>

namespace playkit {

class PlayKeyMapping final : public KeyMapping,
                             public KeySwitch,
                             private TouchOut,
                             private KeyCoverWnd::Listener,
                             private KeySettingWnd::Listener {
public:
    // What it needs of the window's other parts, which exist only once the window does.
    struct Hooks {
        std::function<VideoView()> picture;    // as last painted, in client pixels
        std::function<RECT()> pictureOnScreen; // where the picture lies or will lie, in screen pixels
        std::function<void()> releaseInput;    // every key and finger, the mouse's too
        std::function<void()> repaintPicture;
        std::function<void(bool shown)> waiting; // the loading cover, while the host answers
        std::function<void(bool on, bool editing)> keyButton;
    };

    PlayKeyMapping(PlayWindow& window, Hooks hooks);
    ~PlayKeyMapping() override;

    bool IsOn() const override { return m_data.IsEnabled(); }
    bool IsEditing() const override { return m_editing; }
    void OnMappedKey(int virtualKey, bool down) override;
    bool TakeMouse(wire::TouchAction action, player::Point onPicture) override;
    void ReleaseAll() override { m_touches.ReleaseAll(); }
    void AddKeyAt(POINT screen) override;
    void RelayoutKeyMapping() override;
    void Reload() override;
    void ApplyKeyMappingList(const std::string& json) override;
    void OnKeyMappingSaved(int result) override;

    void ShowKeySwitch(const RECT& button) override;
    void HideKeySwitch() override;

    // Reads the device's switch, before anything asks whether mapping is on.
    void LoadSwitch();
    // The window has been laid out: the keys are wanted before anything is edited.
    void OnSettled();
    void OpenKeyEditing();
    void CloseKeyEditing();
    void ToggleMapping();

private:
    void SendTouches(wire::TouchAction action, std::span<const player::Point> points) override;
    void OnMarkersChanged(bool canAddSingle, bool canAddPad, bool conflict) override;
    void OnConflict() override;
    void OnAddCross() override;
    void OnAddSingle() override;
    void OnSaveKeys() override;
    void OnClearKeys() override;
    void OnCloseEditing() override;

    void RequestKeyMapping(bool showWaiting);
    TouchPicture Picture() const;
    Json::Value CtrlData() const;
    void Toast(const std::string& text, std::chrono::milliseconds duration) const;

    PlayWindow& m_window;
    Hooks m_hooks;
    KeyDataManager m_data;
    MappedTouches m_touches{m_data, *this};
    bool m_editing = false;
    bool m_listLoaded = false;
    // The latest list sent to be saved, until the host answers.
    std::optional<std::vector<MappedKey>> m_saving;
    ImmHandle m_ime;
    std::unique_ptr<KeyCoverWnd> m_cover;
    std::unique_ptr<KeySettingWnd> m_bar;
    std::unique_ptr<KeySwitchWnd> m_switch;
    base::UiTimer m_relayout;
};

} // namespace playkit

#include "keymap/PlayKeyMapping.h"

#include "base/Log.h"
#include "input/InputSink.h"
#include "keymap/KeyNames.h"
#include "uikit/UiKit.h"
#include "widgets/Toast.h"

namespace playkit {

using namespace std::chrono_literals;

namespace {

constexpr auto kConflictToast = 1500ms;
constexpr auto kSavedToast = 2000ms;
// The picture settles a little after the window has moved or turned.
constexpr auto kRelayoutDelay = 100ms;

} // namespace

PlayKeyMapping::PlayKeyMapping(PlayWindow& window, Hooks hooks) : m_window(window), m_hooks(std::move(hooks)) {}

PlayKeyMapping::~PlayKeyMapping() = default;

void PlayKeyMapping::LoadSwitch() {
    m_data.Init(m_window.State().pad.padCode);
    // A macro records the user's own touches; the window's key button is disabled meanwhile, so mapping stays off.
    // The device's setting is left as it is.
    if (m_window.State().showRecord)
        m_data.SetEnabled(false);
}

void PlayKeyMapping::OnSettled() {
    if (IsOn() && !m_listLoaded)
        RequestKeyMapping(false);
}

TouchPicture PlayKeyMapping::Picture() const {
    const VideoView view = m_hooks.picture();
    return {view.shown, m_window.State().IsLandscape(), ui::CDPI::OfWindow(m_window.Handle()).GetScale()};
}

Json::Value PlayKeyMapping::CtrlData() const {
    return base::JsonObject({{"ctrl", m_window.State().syncMode ? "sync" : "one"}});
}

void PlayKeyMapping::Toast(const std::string& text, std::chrono::milliseconds duration) const {
    widgets::ShowToast(
        {.owner = m_window.Handle(), .text = text, .duration = duration, .fadesOut = true, .className = "Toast"});
}

void PlayKeyMapping::OnMappedKey(int virtualKey, bool down) {
    const int code = PressCodeOf(virtualKey);
    // While keys are placed, a press is meant for the editor; a release still ends what an earlier press began.
    if (down && !m_editing)
        m_touches.Press(code, Picture());
    else if (!down)
        m_touches.Release(code, Picture());
}

bool PlayKeyMapping::TakeMouse(wire::TouchAction action, player::Point onPicture) {
    return IsOn() && m_touches.TakeMouse(action, onPicture, Picture());
}

void PlayKeyMapping::SendTouches(wire::TouchAction action, std::span<const player::Point> points) {
    const VideoView view = m_hooks.picture();
    InputSink& input = m_window.Input();
    if (points.size() > 1)
        input.SendMultPadTouchEvent(view, action, points);
    else if (action == wire::TouchAction::Up || !view.frame.IsEmpty())
        input.SendPadTouchEvent(view, action, points.empty() ? player::Point{} : points.front());
}

void PlayKeyMapping::Reload() {
    m_touches.ReleaseAll();
    if (m_editing)
        CloseKeyEditing();
    m_data.Clear();
    m_listLoaded = false;
    m_saving.reset();
    LoadSwitch();
    if (IsOn())
        RequestKeyMapping(false);
}

void PlayKeyMapping::RequestKeyMapping(bool showWaiting) {
    m_window.Host().RequestKeyMapping();
    if (showWaiting)
        m_hooks.waiting(true);
}

void PlayKeyMapping::ApplyKeyMappingList(const std::string& json) {
    m_hooks.waiting(false);
    // The host could not have the list and has told the user so. The keys in use stay, and the next switch or editor
    // asks again. An editor without the device's keys would save its board over them.
    if (json.empty()) {
        TS_LOG_WARNING("no key list");
        return CloseKeyEditing();
    }
    const std::vector<MappedKey> keys = ParseKeyList(json);
    TS_LOG_INFO("%zu mapped keys", keys.size());
    // Each list is the device's whole mapping, which another client or a group's leader may have changed. A key held
    // now keeps the entry it was pressed with, so that its release still lifts its touch.
    m_data.Replace(keys);
    m_listLoaded = true;
    // An earlier request's list may come after the editor has shown one.
    if (m_editing) {
        m_cover->CloseMarkers();
        m_cover->InitCloudKeys(keys);
    }
}

void PlayKeyMapping::OnKeyMappingSaved(int result) {
    m_hooks.waiting(false);
    const auto saved = std::exchange(m_saving, std::nullopt);
    // The host has told the user why it failed; the markers stay for another try, and the device's keys stay in use.
    if (result != 0)
        return;
    if (saved) {
        m_data.Replace(*saved);
        m_listLoaded = true;
    }
    if (!m_editing)
        return;
    CloseKeyEditing();
    Toast("保存成功", kSavedToast);
}

void PlayKeyMapping::ShowKeySwitch(const RECT& button) {
    if (!m_switch)
        m_switch = std::make_unique<KeySwitchWnd>(
            m_window.Handle(), [this] { ToggleMapping(); }, [this] { OpenKeyEditing(); });
    m_switch->ShowAt(button, IsOn());
}

void PlayKeyMapping::HideKeySwitch() {
    if (m_switch)
        m_switch->ShowWnd(false, false);
}

void PlayKeyMapping::ToggleMapping() {
    m_hooks.releaseInput();
    m_touches.ReleaseAll();
    m_data.SetEnabled(!m_data.IsEnabled());
    if (!m_data.Save())
        TS_LOG_WARNING("the key switch could not be saved");
    m_hooks.keyButton(IsOn(), m_editing);
    // A group's windows share their keys, and a window that started with mapping off has none yet.
    if (IsOn() && (m_window.State().syncMode || !m_listLoaded))
        RequestKeyMapping(false);
}

void PlayKeyMapping::OpenKeyEditing() {
    if (m_editing)
        return;
    m_window.Host().Report("padkeyeditpage_show", CtrlData());
    m_hooks.releaseInput();
    m_touches.ReleaseAll();
    m_editing = true;
    m_hooks.keyButton(IsOn(), true);
    m_ime.Save();
    m_hooks.repaintPicture();

    if (!m_cover)
        m_cover = std::make_unique<KeyCoverWnd>(m_window.Handle(), static_cast<KeyCoverWnd::Listener&>(*this));
    m_cover->CloseMarkers();
    m_cover->SetCoverArea(m_hooks.pictureOnScreen(), m_window.State().IsLandscape());
    m_cover->Show(true);
    if (!m_bar)
        m_bar = std::make_unique<KeySettingWnd>(m_window.Handle(), static_cast<KeySettingWnd::Listener&>(*this));
    m_bar->Place(m_window.State().fullScreen);
    m_bar->ShowWnd(true, false);
    RequestKeyMapping(true);
}

void PlayKeyMapping::CloseKeyEditing() {
    if (!std::exchange(m_editing, false))
        return;
    m_relayout.Stop();
    m_cover->CloseMarkers();
    m_cover->Show(false);
    m_bar->ShowWnd(false, false);
    m_ime.Restore();
    m_hooks.waiting(false);
    m_hooks.keyButton(IsOn(), false);
    m_hooks.repaintPicture();
}

void PlayKeyMapping::AddKeyAt(POINT screen) {
    if (m_editing)
        m_cover->AddSingleKeyAt(screen);
}

void PlayKeyMapping::RelayoutKeyMapping() {
    if (!m_editing)
        return;
    m_relayout.Start(kRelayoutDelay, [this] {
        m_cover->SetCoverArea(m_hooks.pictureOnScreen(), m_window.State().IsLandscape());
        m_bar->Place(m_window.State().fullScreen);
    });
}

void PlayKeyMapping::OnMarkersChanged(bool canAddSingle, bool canAddPad, bool conflict) {
    if (!m_bar)
        return;
    m_bar->SetAddSingleEnabled(canAddSingle);
    m_bar->SetAddCrossEnabled(canAddPad);
    m_bar->SetSaveEnabled(!conflict);
}

void PlayKeyMapping::OnConflict() {
    Toast("键位与键位冲突，请修改", kConflictToast);
    m_window.Host().Report("padkeycrash_report");
}

void PlayKeyMapping::OnAddCross() {
    m_cover->AddCrossKeyAt();
}

void PlayKeyMapping::OnAddSingle() {
    m_cover->AddSingleKeyAt(std::nullopt);
}

void PlayKeyMapping::OnSaveKeys() {
    m_window.Host().Report("padkeyeditpage_save_click");
    // The keys in use are replaced only by a list that the device has saved.
    const auto keys = m_cover->BuildKeyList();
    if (!keys)
        return OnConflict();
    m_saving = *keys;
    m_window.Host().SaveKeyMapping(WriteKeyList(*keys));
    m_hooks.waiting(true);
}

void PlayKeyMapping::OnClearKeys() {
    m_window.Host().Report("padkeyeditpage_remove_click");
    m_cover->CloseMarkers();
}

void PlayKeyMapping::OnCloseEditing() {
    m_window.Host().Report("padkeyeditpage_close_click");
    CloseKeyEditing();
}

} // namespace playkit

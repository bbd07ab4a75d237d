#include "toolbar/PlayToolbar.h"

namespace playkit {
namespace {

constexpr int kModeScriptByUser = 17;

Json::Value SyncStateJson(const PlayState& state) {
    return base::JsonObject({{"state", state.syncMode ? 1 : 2}});
}

} // namespace

PlayToolbar::PlayToolbar(PlayWindow& window)
    : m_window(window),
      m_view(window, [this](ToolKind kind) { RightBarHand(kind); }),
      m_title(window),
      m_quality(window),
      m_device(window, m_view),
      m_switch(window, m_view),
      m_screenshots(window, m_view) {
    const PlayState& state = window.State();
    if (state.IsIosPad())
        ShowIosKeys();
    if (state.syncMode)
        m_view.SetToolTip(ToolKind::KeyMapping, "同步操作时编辑键位可批量设置键位");
    UpdateKeyButton(false, false);
    UpdateKeyboardButton();
    ShowModeButton();
}

void PlayToolbar::ShowIosKeys() {
    ui::CControlUI& root = *m_window.Ui().GetRoot();
    root.Find("back_btn")->SetVisible(false);
    root.Find<ui::CButtonUI>("home")->SetIcon("PadViewer/img/center.png");
}

// Only an iOS device of grade 5 has a mode to switch. The layout keeps the button in the window's bottom-left corner
// through every change of size.
void PlayToolbar::ShowModeButton() {
    m_window.Ui().GetRoot()->Find("btn_mode")->SetVisible(m_window.State().IsIosGrade5Pad());
}

void PlayToolbar::Attach(KeySwitch& keySwitch) {
    m_keySwitch = &keySwitch;
    UpdateKeyButton(false, false);
}

void PlayToolbar::Attach(RecordBar& recordBar) {
    m_recordBar = &recordBar;
    m_window.Ui().GetRoot()->Find("btn_start_record")->SetEnabled(true);
}

void PlayToolbar::UpdateKeyButton(bool mappingOn, bool editing) {
    m_view.SetIcon(ToolKind::KeyMapping, mappingOn ? "PadViewer/img/key-open.png" : InfoOf(ToolKind::KeyMapping).icon);
    m_view.SetSelected(ToolKind::KeyMapping, mappingOn && !editing);
    m_view.SetEnabled(ToolKind::KeyMapping, m_keySwitch && !editing && !m_window.State().showRecord);
}

void PlayToolbar::OnClick(const ui::TNotifyUI& click) {
    using Self = PlayToolbar;
    struct Command {
        std::vector<std::string_view> buttons;
        void (*run)(Self&);
        const char* event = nullptr;
    };
    // clang-format off
    static const Command kCommands[] = {
        {{"close_btn"},                           [](Self& self) { self.m_title.Close(); }},
        {{"min_btn"},                             [](Self& self) { self.m_title.Minimise(); }},
        {{"max_btn", "max_btn2"},                 [](Self& self) { self.m_title.ToggleFullScreen(); }},
        {{"top_btn", "top_btn2"},                 [](Self& self) { self.m_title.TogglePin(); }},
        {{"btn_extend"},                          [](Self& self) { if (!self.IsRecording()) self.m_title.ToggleRightBar(); }},
        {{"lab_padName", "lab_full_padName",
          "lab_padCode", "lab_full_padCode"},     [](Self& self) { self.m_title.CopyPadCode(); }},
        {{"quality_btn", "quality_btn_fullplay"}, [](Self& self) { self.m_quality.ToggleChooser(); }},
        {{"home"},              [](Self& self) { self.m_device.Press(HardKey::Home); }, "padxfcdialog_home_click"},
        {{"back_btn"},          [](Self& self) { self.m_device.Press(HardKey::Back); }, "padxfcdialog_back_click"},
        {{"task_btn"},          [](Self& self) { self.m_device.ShowTasks(); },          "padxfcdialog_task_click"},
        {{"btn_mode"},          [](Self& self) { self.m_window.Host().SendModeScript(kModeScriptByUser); }},
        {{"reconnect"},         [](Self& self) { self.m_window.Reconnect(); }},
        {{"copy_commit"},       [](Self& self) { self.m_window.Ui().GetRoot()->Find("copy_failed_layout")->SetVisible(false); }},
        {{"btn_start_record"},  [](Self& self) { if (self.m_recordBar) self.m_recordBar->StartRecord(); }},
        {{"btn_pause_record"},  [](Self& self) { if (self.m_recordBar) self.m_recordBar->PauseRecord(); }},
        {{"btn_stop_record"},   [](Self& self) { if (self.m_recordBar) self.m_recordBar->StopRecord(); }},
    };
    // clang-format on
    for (const Command& command : kCommands) {
        if (std::ranges::none_of(command.buttons, [&](std::string_view name) { return click.IsFrom(name); }))
            continue;
        if (command.event)
            m_window.Host().Report(command.event, SyncStateJson(m_window.State()));
        return command.run(*this);
    }
}

// The report comes first, since a command that asks the user may return to a window that has ended.
void PlayToolbar::RightBarHand(ToolKind kind) {
    // The more bar is a window of its own, which neither a modal box nor a running macro disables.
    if (!IsWindowEnabled(m_window.Handle()) || m_window.State().macroMode)
        return;
    ReportClick(kind);
    // clang-format off
    switch (kind) {
    case ToolKind::VolumeUp:         return m_device.Press(HardKey::VolumeUp);
    case ToolKind::VolumeDown:       return m_device.Press(HardKey::VolumeDown);
    case ToolKind::Rotate:           return m_window.Rotate();
    case ToolKind::Clipboard:        return m_window.Host().ShowClipboard();
    case ToolKind::Screenshot:       return m_screenshots.ScreenshotClick();
    case ToolKind::ScreenshotFolder: return m_screenshots.OpenShutcutImageDir();
    case ToolKind::Reboot:           return m_window.Host().RequestRebootOptions();
    case ToolKind::FactoryReset:     return m_device.FactoryReset();
    case ToolKind::Shake:            return m_device.Shake();
    case ToolKind::Gps:              return ShowGps();
    case ToolKind::Keyboard:         return m_device.SwitchKeyboard();
    case ToolKind::PreviousPad:      return m_switch.SwitchPlayNextDev(SwitchDirection::Previous);
    case ToolKind::NextPad:          return m_switch.SwitchPlayNextDev(SwitchDirection::Next);
    case ToolKind::KeyMapping:       return ShowKeySwitch();
    case ToolKind::Arrange:          return m_window.Host().ArrangeWindows();
    case ToolKind::TextInput:        return ShowTextInput();
    case ToolKind::More:             return ToggleMoreBar();
    }
    // clang-format on
}

void PlayToolbar::ReportClick(ToolKind kind) {
    const ToolInfo& info = InfoOf(kind);
    if (!info.clickEvent)
        return;
    Json::Value data = info.clickData == ToolEventData::None ? Json::Value() : SyncStateJson(m_window.State());
    if (info.clickData == ToolEventData::VolumeUp || info.clickData == ToolEventData::VolumeDown)
        data["type"] = info.clickData == ToolEventData::VolumeUp ? "加大" : "减小";
    m_window.Host().Report(info.clickEvent, data);
}

void PlayToolbar::PreparePopups() {
    m_view.PrepareMoreBar();
    m_quality.PrepareChooser();
}

void PlayToolbar::ToggleMoreBar() {
    m_window.Host().Report(m_window.State().IsLandscape() ? "padxfcdialog_landmore_click"
                                                          : "padxfcdialog_vertmore_click");
    if (m_view.IsMoreBarOpen())
        return HideSidePopups();
    HideKeySwitch();
    m_window.HoldRightBar();
    m_view.OpenMoreBar();
}

void PlayToolbar::ShowKeySwitch() {
    const auto button = m_view.ButtonRect(ToolKind::KeyMapping);
    if (!m_keySwitch || !button)
        return;
    if (m_view.IsInRightBar(ToolKind::KeyMapping))
        m_view.CloseMoreBar();
    m_window.HoldRightBar();
    m_keySwitch->ShowKeySwitch(*button);
}

void PlayToolbar::HideKeySwitch() {
    if (m_keySwitch)
        m_keySwitch->HideKeySwitch();
}

void PlayToolbar::ShowGps() {
    // The host's location window opens over this one, and would leave the bar open behind it.
    HideSidePopups();
    m_window.Host().ShowGps();
}

void PlayToolbar::ShowTextInput() {
    if (!m_textInput)
        m_textInput = std::make_unique<CTextInputUI>(m_window);
    m_textInput->ResetAndShow();
}

void PlayToolbar::LayoutRightBar() {
    m_view.LayoutRightBar();
    m_switch.UpdateButtons();
    OnWindowMoved();
}

void PlayToolbar::OnWindowMoved() {
    // Minimising moves the window too, and its popups come back with it.
    if (IsIconic(m_window.Handle()))
        return;
    m_quality.HideChooser();
    HideSidePopups();
}

void PlayToolbar::OnWindowShown(bool shown) {
    m_view.OnWindowShown(shown);
    if (!shown) {
        m_quality.HideChooser();
        HideKeySwitch();
    }
}

void PlayToolbar::HideSidePopups() {
    HideKeySwitch();
    m_view.CloseMoreBar();
    m_screenshots.PlaceTip();
}

void PlayToolbar::ClosePopups() {
    m_textInput.reset();
    m_quality.HideChooser();
}

void PlayToolbar::OnPadSwitched() {
    // What was typed there was meant for the former device.
    m_textInput.reset();
    m_switch.UpdateButtons();
    UpdateKeyboardButton();
    ShowModeButton();
}

} // namespace playkit

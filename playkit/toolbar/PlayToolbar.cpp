#include "toolbar/PlayToolbar.h"

#include "channel/PlayParams.h"
#include "input/InputSink.h"
#include "uikit/UiKit.h"

namespace playkit {

PlayToolbar::PlayToolbar(PlayWindow& window) : m_window(window) {}
PlayToolbar::~PlayToolbar() = default;

void PlayToolbar::OnClick(const ui::TNotifyUI& click) {
    if (click.IsFrom("close_btn"))
        m_window.ClosePlayWindow();
    else if (click.IsFrom("max_btn") || click.IsFrom("max_btn2"))
        m_window.SetFullScreen(!m_window.State().fullScreen);
    else if (click.IsFrom("btn_extend"))
        m_window.ToggleRightBar();
    else if (click.IsFrom("reconnect"))
        m_window.Reconnect();
}

void PlayToolbar::SwitchDev(const std::string& paramsJson) {
    if (channel::PlayParamMap params; channel::AddPlayParams(paramsJson, params))
        m_window.SwitchPad(params);
}

void PlayToolbar::LayoutRightBar() {}
void PlayToolbar::OnWindowMoved() {}
void PlayToolbar::OnWindowShown(bool) {}
void PlayToolbar::HideSidePopups() {}
void PlayToolbar::ClosePopups() {}
void PlayToolbar::OnPadSwitched() {}
void PlayToolbar::UpdateKeyboardButton() {}
void PlayToolbar::OpenMoreBar() {}
bool PlayToolbar::IsMoreBarVisible() const {
    return false;
}
bool PlayToolbar::IsQualityChooserVisible() const {
    return false;
}
bool PlayToolbar::IsRecording() const {
    return false;
}
int PlayToolbar::QualityLevel() const {
    return 3;
}
void PlayToolbar::SwitchPlayNextDev(SwitchDirection) {}
void PlayToolbar::OnRecvGetNextPadInfo(const std::string&) {}
void PlayToolbar::OnRecvHotKeyInfo(const std::string&) {}
void PlayToolbar::ScreenshotClick() {}
void PlayToolbar::ShowShutcutWaiting() {}
void PlayToolbar::UpdateDirImg(int) {}
void PlayToolbar::OnDeepReboot(const std::string&) {}

} // namespace playkit

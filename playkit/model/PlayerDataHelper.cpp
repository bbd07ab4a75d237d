#include "model/PlayerDataHelper.h"

#include "uikit/UiKit.h"

namespace playkit {

PlayerDataHelper::PlayerDataHelper(PlayWindow& window) : m_window(window) {}
std::optional<bool> PlayerDataHelper::ReadMoreBarState() {
    return std::nullopt;
}
void PlayerDataHelper::SaveMoreBarState(bool) {}
SavedPosition PlayerDataHelper::ReadPalyerUIPosition() {
    return {};
}
bool PlayerDataHelper::SavePlayerUIPosition(const RECT&) {
    return false;
}
void PlayerDataHelper::SaveRightBarState() {}
bool PlayerDataHelper::OutOfWorkArea(const RECT&) const {
    return false;
}
std::optional<RECT> PlayerDataHelper::FitRect(RECT rect, bool) const {
    return ui::KeptInside(rect, ui::WorkAreaAt(rect));
}
std::optional<RECT> PlayerDataHelper::MonitorWorkRectAt(int) const {
    return std::nullopt;
}
void PlayerDataHelper::OnMessage(UINT, WPARAM) {}

} // namespace playkit

#include "model/PlayerDataHelper.h"

#include "base/UserSettings.h"
#include "channel/StoredPlaces.h"
#include "session/DataManager.h"
#include "uikit/window/PaintManager.h"

namespace playkit {
namespace {

// Unscaled, in portrait.
constexpr SIZE kDefaultSize{424, 704};

std::optional<SIZE> ReadPlayerSize(ui::CDPI dpi) {
    const auto [all, width, height] = channel::GetPlayerSize();
    return all && width > 0 && height > 0 ? std::optional(dpi.Scale(SIZE{width, height})) : std::nullopt;
}

// A place is always scaled by the main monitor, so that it comes back the same from a monitor of another DPI.
std::optional<RECT> RectOf(const channel::StoredPlace& place, ui::CDPI dpi) {
    if (!place.HasSize())
        return std::nullopt;
    const POINT origin = ui::CDPI::OfMainMonitor().Scale(POINT{place.x, place.y});
    return ui::RectAt(origin.x, origin.y, dpi.Scale(place.width), dpi.Scale(place.height));
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM list) {
    auto& areas = *reinterpret_cast<WorkAreas*>(list);
    if (MONITORINFO info{.cbSize = sizeof info};
        GetMonitorInfoW(monitor, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY))
        areas.push_back(info.rcWork);
    return TRUE;
}

bool IsResizeKey(WPARAM key) {
    return key == VK_BACK || key == VK_CONTROL || key == VK_LCONTROL || key == VK_RCONTROL;
}

} // namespace

PlayerDataHelper::PlayerDataHelper(PlayWindow& window) : m_window(window) {}

bool PlayerDataHelper::IsMultiMonitorMode() {
    return DataManager::instance().playerWindowVersion == 1 && GetSystemMetrics(SM_CMONITORS) > 1;
}

bool PlayerDataHelper::UseSavedPosition() {
    return prefs::Get(prefs::kPos) != prefs::OpenPlace::Centred;
}

bool PlayerDataHelper::ReadPopClsMsgBox() {
    return prefs::Get(prefs::kAskBeforeClosingGroup);
}

void PlayerDataHelper::ClearPopClsMsgBox() {
    prefs::Set(prefs::kAskBeforeClosingGroup, false);
}

std::optional<bool> PlayerDataHelper::ReadMoreBarState() {
    const int state = prefs::Get(prefs::kMoreBar);
    return state == 0 || state == 1 ? std::optional(state == 1) : std::nullopt;
}

void PlayerDataHelper::SaveMoreBarState(bool shown) {
    prefs::Set(prefs::kMoreBar, shown ? 1 : 0);
}

SavedPosition PlayerDataHelper::ReadPalyerUIPosition() {
    const PlayState& state = m_window.State();
    const std::string& padCode = state.pad.padCode;
    if (padCode.empty() || !prefs::HasFile(prefs::Store::WindowsData))
        return {};

    const ui::CDPI dpi = m_window.Ui().GetDPI();
    const channel::StoredPlace place = channel::ReadWndPlace(padCode);
    const PlacementWish wish{.direct = state.screenDirect,
                             .useSavedPosition = UseSavedPosition(),
                             .stored = RectOf(place, dpi),
                             .sharedSize = ReadPlayerSize(dpi),
                             .defaultSize = dpi.Scale(kDefaultSize)};
    // A place that this store did not write says nothing about the other monitors.
    WorkAreas areas = UsableAreas();
    if (prefs::Get(prefs::kPlaceWritten, padCode) != "true")
        areas.resize(1);
    return {PlaceWindow(wish, areas), prefs::Get(prefs::kRightBarOpen, padCode)};
}

bool PlayerDataHelper::SavePlayerUIPosition(const RECT& rect) {
    const PlayState& state = m_window.State();
    const POINT origin = ui::CDPI::OfMainMonitor().DivScale(POINT{rect.left, rect.top});
    const SIZE size = m_window.Ui().GetDPI().DivScale(SIZE{ui::Width(rect), ui::Height(rect)});
    const auto screen = state.IsLandscape() ? channel::StoredScreen::Landscape : channel::StoredScreen::Portrait;
    return channel::SaveWndPlace(state.pad.padCode, {origin.x, origin.y, size.cx, size.cy, screen});
}

void PlayerDataHelper::SaveRightBarState() {
    if (const PlayState& state = m_window.State(); !state.pad.padCode.empty())
        prefs::Set(prefs::kRightBarOpen, state.rightBarExpanded, state.pad.padCode);
}

WorkAreas PlayerDataHelper::UsableAreas() const {
    WorkAreas areas(1);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &areas.front(), 0);
    if (m_multiMonitor)
        EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

bool PlayerDataHelper::OutOfWorkArea(const RECT& rect) const {
    return IsOutOfReach(rect, UsableAreas());
}

std::optional<RECT> PlayerDataHelper::FitRect(RECT rect, bool force) const {
    return FitToDesktop(rect, force, UsableAreas());
}

std::optional<RECT> PlayerDataHelper::MonitorWorkRectAt(int x) const {
    if (!m_multiMonitor)
        return std::nullopt;
    for (const RECT& area : UsableAreas()) {
        if (area.left <= x && x < area.right)
            return area;
    }
    return std::nullopt;
}

void PlayerDataHelper::OnMessage(UINT message, WPARAM wParam) {
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && IsResizeKey(wParam)) {
        m_resizeKeyHeld = true;
    } else if ((message == WM_KEYUP || message == WM_SYSKEYUP) && IsResizeKey(wParam)) {
        OfferSizeToGroup();
        m_resizeKeyHeld = false;
    } else if (message == WM_KILLFOCUS) {
        m_resizeKeyHeld = false;
    } else if (message == WM_MOUSEMOVE) {
        OfferSizeToGroup();
    } else if (message == WM_SIZING) {
        m_resized = true;
    }
}

void PlayerDataHelper::OfferSizeToGroup() {
    const PlayState& state = m_window.State();
    if (std::exchange(m_resized, false) && m_resizeKeyHeld && state.syncMode && !state.switchingDevice)
        m_window.Host().OnSaveWndSize();
}

} // namespace playkit

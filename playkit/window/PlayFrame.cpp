/*
 * Places a play window on the screen and takes it through turning, folding its right bar, full
 * screen and minimising. Changes write the shared state first and move the window afterwards,
 * because MoveTo takes the smallest allowed size from the direction in that state. WindowRect and
 * MoveTo belong together: for a minimised window a new place is only noted in m_restoreTo,
 * WindowRect reports it as if it were already taken, and OnMessage applies it once the window is
 * back. Turning, folding and full screen end in m_onLaidOut, so that the owner can follow the new
 * layout.
 */
#include "window/PlayFrame.h"

#include "base/Log.h"
#include "base/MessageWindow.h"
#include "base/UserSettings.h"
#include "channel/WindowMessages.h"
#include "session/DataManager.h"
#include "window/PlayGeometry.h"

#include <windowsx.h>

namespace playkit {
namespace {

using namespace std::chrono_literals;

// Unscaled.
constexpr int kBorder = 4;
constexpr int kBarSize = 40;
// In device pixels: how close to the screen's edge the pointer calls a bar.
constexpr int kEdge = 2;

MONITORINFO MonitorOf(HWND window) {
    // Windows reads cbSize to tell which structure it is given, so it has to be set before the
    // call.
    MONITORINFO info{.cbSize = sizeof info};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

} // namespace

PlayFrame::PlayFrame(PlayWindow& window, ui::CControlUI& root, ui::CControlUI& video, PlayToolbar& toolbar,
                     std::function<void()> onLaidOut)
    : m_window(window),
      m_state(window.State()),
      m_toolbar(toolbar),
      m_onLaidOut(std::move(onLaidOut)),
      m_store(window),
      m_root(root),
      m_video(video),
      m_pages(root.Find<ui::CTabLayoutUI>("tablayout")),
      m_framedPicture(root.Find<ui::CContainerUI>("webrect")),
      m_fullPicture(root.Find<ui::CContainerUI>("fullPlay")),
      m_overPicture{root.Find("picture_notes"), root.Find("vlay_ad_show")},
      m_topBar(root.Find("topbar")),
      m_rightBar(root.Find("vlay_right_bar")),
      m_fold(root.Find<ui::CLabelUI>("btn_extend")),
      m_landscapeTip(root.Find("cotrol_tip_label")),
      m_slidingTop(*m_topBar, 2s, [this](bool show) { m_topBar->SetVisible(show); }),
      m_slidingRight(*m_rightBar, 1s, [this](bool show) { ShowRightBar(show); }) {}

void PlayFrame::InitWindowPosition() {
    using prefs::StartScreen;
    const StartScreen start = prefs::Get(prefs::kScreen);
    m_autoRotate = start == StartScreen::FollowDevice;
    // Has to be known before the window is placed, since both the default rectangle and the
    // smallest size depend on it. A window that follows its device starts in portrait until the
    // device reports otherwise.
    m_state.screenDirect =
        m_autoRotate || start == StartScreen::Portrait ? ScreenDirect::Portrait : ScreenDirect::Landscape;

    const SavedPosition saved = m_store.ReadPalyerUIPosition();
    // Without a saved rectangle, or with one that cannot be fitted, the window gets the default
    // size for its direction.
    if (const auto fitted = saved.rect ? m_store.FitRect(*saved.rect, false) : std::nullopt)
        MoveTo(*fitted);
    else
        SetScreenDefaultSize();

    m_state.rightBarExpanded = saved.rightBarExpanded;
    SetBtnExtendImage();
    ShowScreenDirect();
}

void PlayFrame::SaveWindowPosition() {
    if (m_state.switchingDevice)
        return;
    m_store.SaveRightBarState();
    // In these states the window's rectangle is not one that the user chose, so the last saved one
    // stays. The state of the right bar has been saved already, as it does not depend on the
    // place.
    if (m_state.fullScreen || m_arranged || IsIconic(m_window.Handle()))
        return;
    const int windowCount = DataManager::instance().windowCount;
    TS_LOG_INFO("SaveWindowPosition:%d", windowCount);
    if (windowCount == 1)
        PlayerDataHelper::SaveMoreBarState(m_toolbar.IsMoreBarVisible());
    if (!m_store.SavePlayerUIPosition(WindowRect()))
        TS_LOG_ERROR("error: the window's position was not saved");
}

void PlayFrame::Rotate() {
    // Turning by hand ends the following of the device; otherwise its next report could undo the
    // user's choice.
    m_autoRotate = false;
    m_state.screenDirect = m_state.IsLandscape() ? ScreenDirect::Portrait : ScreenDirect::Landscape;
    ApplyScreenDirect();
}

void PlayFrame::FollowDevice(ScreenDirect direct) {
    if (!m_autoRotate || direct == m_state.screenDirect)
        return;
    // In full screen only the first turn is followed.
    m_autoRotate = !m_state.fullScreen;
    m_state.screenDirect = direct;
    ApplyScreenDirect();
}

void PlayFrame::ApplyScreenDirect() {
    // In full screen the rectangle stays and only the view is told of the new direction.
    if (!m_state.fullScreen) {
        const RECT before = WindowRect();
        if (const auto fitted =
                m_store.FitRect(ShapedFor(before, m_state.screenDirect), m_store.OutOfWorkArea(before))) {
            const SIZE least = m_root.Scale(MinimumSize(m_state.screenDirect));
            // The fitted rectangle may be smaller than the window is allowed to be. The union
            // keeps its top left corner and grows it to the right and downwards: fitted to 300 by
            // 700 with a least size of 360 by 600, it becomes 360 by 700.
            MoveTo(ui::Union(*fitted, ui::RectAt(fitted->left, fitted->top, least.cx, least.cy)));
        } else {
            SetScreenDefaultSize();
        }
    }
    ShowScreenDirect();
}

void PlayFrame::SetScreenDefaultSize() {
    MoveTo(DefaultWindowRect(m_state.screenDirect, MonitorOf(m_window.Handle()).rcWork, m_root.GetDPI()));
}

void PlayFrame::ShowScreenDirect() {
    m_landscapeTip->SetVisible(m_state.IsLandscape());
    m_window.Host().OnScreenDirectChanged();
    m_onLaidOut();
}

void PlayFrame::SetFullScreen(bool on) {
    // The mode cannot change during a recording, and asking for the current mode does nothing, so
    // the windowed rectangle is not overwritten by a second entry.
    if (on == m_state.fullScreen || m_toolbar.IsRecording())
        return;
    // Set before the rest, because PadPicture reads it when it pads the overlays.
    m_state.fullScreen = on;
    m_toolbar.HideSidePopups();
    (on ? m_fullPicture : m_framedPicture)->Add(m_video.GetParent()->Take(&m_video));
    m_pages->SelectItem(on ? 1 : 0);
    m_root.SetBorderSize(on ? 0 : 1);
    if (on)
        EnterFullScreen();
    else
        LeaveFullScreen();
    BringWindowToTop(m_window.Handle());
    m_onLaidOut();
}

void PlayFrame::EnterFullScreen() {
    // Both are noted before the window moves, as LeaveFullScreen has nothing else to go back to.
    m_windowedRect = WindowRect();
    m_windowedDirect = m_state.screenDirect;
    PadPicture();
    MoveTo(m_store.MonitorWorkRectAt(m_windowedRect.left).value_or(MonitorOf(m_window.Handle()).rcMonitor));
    m_slidingTop.Reveal();
    m_slidingRight.Reveal();
}

void PlayFrame::LeaveFullScreen() {
    m_slidingTop.Stay();
    m_slidingRight.Stay();
    m_topBar->SetVisible(false);
    // The device may have turned during full screen. The old direction is put back before MoveTo,
    // so that the smallest size fits the old rectangle; the host is told only if the direction
    // really changed.
    const bool wasTurned = std::exchange(m_state.screenDirect, m_windowedDirect) != m_windowedDirect;
    MoveTo(m_windowedRect);
    // Brings back the padding and the right bar as they are in a window, whatever the sliding bars
    // last did.
    SetBtnExtendImage();
    if (wasTurned)
        ShowScreenDirect();
}

void PlayFrame::ToggleRightBar() {
    m_state.rightBarExpanded = !m_state.rightBarExpanded;
    SetBtnExtendImage();
    RECT rect = WindowRect();
    // The right edge moves by 40 - 4 = 36 unscaled pixels, just what PadPicture adds to or takes
    // from the right padding, so the picture keeps its width.
    rect.right += m_root.Scale(m_state.rightBarExpanded ? kBarSize - kBorder : kBorder - kBarSize);
    MoveTo(rect);
    m_onLaidOut();
}

void PlayFrame::HoldRightBar() {
    if (m_state.fullScreen)
        m_slidingRight.HideAfter(3s);
}

void PlayFrame::SetBtnExtendImage() {
    const bool expanded = m_state.rightBarExpanded;
    m_fold->SetToolTip(expanded ? "收起" : "展开");
    m_fold->SetIcon(expanded ? "PadViewer/img/left.png" : "PadViewer/img/right.png");
    // Besides the button, the padding and the bar itself are brought in line with the state, so
    // callers set rightBarExpanded first.
    PadPicture();
    ShowRightBar(expanded);
}

void PlayFrame::ShowRightBar(bool show) {
    // The side popups go with the bar, also when it slides away by itself in full screen.
    if (!show)
        m_toolbar.HideSidePopups();
    m_rightBar->SetVisible(show);
    m_window.Host().OnRightBarState(show);
}

void PlayFrame::PadPicture() {
    const int right = m_state.rightBarExpanded ? kBarSize : kBorder;
    const int recordBar = m_state.RecordBarHeight();
    m_framedPicture->SetPadding({kBorder, 0, right, kBorder});
    // The overlays lie over the whole window, so in a window they are kept clear of the top bar,
    // the right side and the record bar. In full screen the picture has no frame and they get no
    // padding.
    for (ui::CControlUI* overlay : m_overPicture)
        overlay->SetPadding(m_state.fullScreen ? RECT{} : RECT{kBorder, kBarSize, right, kBorder + recordBar});
    m_rightBar->SetPadding({0, kBarSize, 0, recordBar});
}

void PlayFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    m_store.OnMessage(message, wParam);
    switch (message) {
    case WM_MOUSEMOVE:
        if (m_state.fullScreen)
            OnPointer({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_SIZING:
        // Sizing by hand ends the arrangement, and the next MoveTo sets the usual smallest size
        // again.
        m_arranged = false;
        break;
    case WM_PW_ARRANGE_BEGIN:
        // The limit is lifted at once, so that the arranging can make the window smaller than a
        // user could.
        m_window.Frame().SetMinInfo({});
        m_arranged = true;
        break;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED && m_restoreTo) {
            // After the restoring, which may still move the window on the way.
            CMessageWindow::instance().PostTask(m_lifetime, [this] {
                // Looked at again when the task runs: another move may have settled the place by
                // then, or the window may be minimised once more.
                if (!m_restoreTo || IsIconic(m_window.Handle()))
                    return;
                // A copy, because MoveTo takes its argument by reference and clears m_restoreTo
                // before it uses the rectangle.
                const RECT rect = *m_restoreTo;
                MoveTo(rect);
            });
        }
        break;
    default:
        break;
    }
}

void PlayFrame::OnPointer(POINT point) {
    // The chooser hangs from the top bar, and the user is on the way to it.
    if (m_toolbar.IsQualityChooserVisible())
        return m_slidingTop.Stay();
    // The top two rows of pixels call the top bar, and the last two columns call the right one.
    m_slidingTop.OnPointer(point, point.y < kEdge);
    m_slidingRight.OnPointer(point, point.x >= m_root.GetPos().right - kEdge);
}

RECT PlayFrame::WindowRect() const {
    // A place still waiting comes first, so that a second turn while minimised starts from the
    // first one's result. Without one, the normal placement is used, since Windows keeps a
    // minimised window's own rectangle far off the screen.
    if (m_restoreTo && IsIconic(m_window.Handle()))
        return *m_restoreTo;
    if (WINDOWPLACEMENT placement{.length = sizeof placement};
        IsIconic(m_window.Handle()) && GetWindowPlacement(m_window.Handle(), &placement))
        return placement.rcNormalPosition;
    return m_window.Frame().GetWindowRect();
}

void PlayFrame::MoveTo(const RECT& rect) {
    // An arranged window may be smaller than the user could make it.
    m_window.Frame().SetMinInfo(m_arranged ? SIZE{} : MinimumSize(m_state.screenDirect));

    // The device can turn while the window is minimised. Its new place waits for the window to come back: a window
    // manager may restore a window to where it was minimised, whatever it was told meanwhile.
    if (IsIconic(m_window.Handle())) {
        m_restoreTo = rect;
        return;
    }
    // The window can move now, so a place noted earlier is out of date and must not be applied
    // later.
    m_restoreTo.reset();
    SetWindowPos(m_window.Handle(), nullptr, rect.left, rect.top, ui::Width(rect), ui::Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace playkit

// A play window's place, size, orientation and full screen, and the folding of its right toolbar. UI thread only.
#pragma once

#include "base/Lifetime.h"

#include "model/PlayerDataHelper.h"
#include "toolbar/PlayToolbar.h"
#include "window/SlidingBar.h"

namespace playkit {

class PlayFrame {
public:
    // `video` lies in "webrect", and moves to "fullPlay" and back. `onLaidOut` follows every change made here, since
    // the picture may then lie elsewhere even if the window does not.
    PlayFrame(PlayWindow& window, ui::CControlUI& root, ui::CControlUI& video, PlayToolbar& toolbar,
              std::function<void()> onLaidOut);

    void InitWindowPosition();
    void Rotate();
    // Turns with the device, until the user has turned the window by hand.
    void FollowDevice(ScreenDirect direct);
    void SetFullScreen(bool on);
    void ToggleRightBar();

    void HoldRightBar();
    void SaveWindowPosition();
    // Sees every message of the window.
    void OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void SetScreenDefaultSize();
    void ApplyScreenDirect();
    void ShowScreenDirect();
    void EnterFullScreen();
    void LeaveFullScreen();
    void SetBtnExtendImage();
    void ShowRightBar(bool show);
    void PadPicture();
    void OnPointer(POINT point);

    RECT WindowRect() const;
    void MoveTo(const RECT& rect);

    PlayWindow& m_window;
    PlayState& m_state;
    PlayToolbar& m_toolbar;
    std::function<void()> m_onLaidOut;
    PlayerDataHelper m_store;

    ui::CControlUI& m_root;
    ui::CControlUI& m_video;
    ui::CTabLayoutUI* m_pages;
    ui::CContainerUI* m_framedPicture;
    ui::CContainerUI* m_fullPicture;
    std::array<ui::CControlUI*, 2> m_overPicture;
    ui::CControlUI* m_topBar;
    ui::CControlUI* m_rightBar;
    ui::CLabelUI* m_fold;
    ui::CControlUI* m_landscapeTip;
    SlidingBar m_slidingTop;
    SlidingBar m_slidingRight;

    bool m_autoRotate = false;
    // The client has placed the window, so its place is not the user's to remember.
    bool m_arranged = false;
    // What leaving full screen goes back to.
    RECT m_windowedRect{};
    ScreenDirect m_windowedDirect = ScreenDirect::Portrait;
    // Where a minimised window goes once it is back.
    std::optional<RECT> m_restoreTo;
    base::Lifetime m_lifetime;
};

} // namespace playkit

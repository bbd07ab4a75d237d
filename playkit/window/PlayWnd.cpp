/*
 * Runs a play window from its parameters to its end. Open fills the state, creates the native
 * window and calls Start; InitWindow builds the Parts, which do the actual work. From then on
 * messages, control notifications and calls from the connection are handed to those parts, which
 * share m_state. Closing runs through WM_CLOSE, where the reason is kept, and WM_DESTROY, where
 * play stops, to OnFinalMessage, which drops the parts and tells the host. Code that can run
 * before InitWindow has finished must allow for m_parts being null.
 */
#include "window/PlayWnd.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/Version.h"
#include "channel/WindowMessages.h"
#include "keymap/PlayControls.h"
#include "popups/PlayBoxes.h"
#include "recorder/ScreenRecording.h"
#include "session/DataManager.h"
#include "session/WndBridge.h"
#include "window/PlayGeometry.h"
#include "window/PlayParamsReader.h"

namespace playkit {

using namespace std::chrono_literals;

// Members are built in the order of their declaration, and later ones take references to earlier
// ones: video needs the mouse of input, frame needs video and toolbar, groupCheck and connection
// need cover, and events lists six of them. Moving a member above one that it uses would hand it
// something not yet built. Destruction runs the other way round.
struct PlayWnd::Parts {
    Parts(PlayWnd& window, ui::CControlUI& root)
        : input(window, *window.m_mapping),
          video(*root.Find<ui::CContainerUI>("webrect")->Emplace<CVideoImageUI>(
              window.m_state, input.Mouse(), *window.m_mapping, static_cast<CVideoImageUI::Listener&>(window))),
          status(root),
          loading(window, root),
          cover(window),
          toolbar(window),
          frame(window, root, video, toolbar, [&window] { window.RelayoutBars(); }),
          reports(window.m_state, *window.m_host),
          groupCheck(window.m_state, *window.m_host, cover),
          connection(window, window, cover),
          events(window, {connection, status, loading, groupCheck, toolbar, input.Ime()}),
          recording(window) {
        // The toolbar is built before the recording, so it can learn of it only here, when both
        // exist.
        toolbar.Attach(recording);
    }

    UserInput input;
    CVideoImageUI& video;
    StatusView status;
    LoadingScreen loading;
    LoadingCover cover;
    PlayToolbar toolbar;
    PlayFrame frame;
    PlayReports reports;
    GroupCheck groupCheck;
    Connection connection;
    DeviceEvents events;
    ScreenRecording recording;
};

// The state must be filled before Create, since the pad name becomes the title and InitWindow
// reads the state. A complaint about the user is shown but does not stop the window from opening.
void PlayWnd::Open(const channel::PlayParamMap& params, const MakeHost& makeHost, UINT iconId) {
    TS_LOG_INFO("****** %s start******", base::kVersion);
    RegisterPlayControls();
    auto created = std::make_unique<PlayWnd>(makeHost);
    ShowPlayMsgBox(nullptr, InitParams(params, created->m_state));

    // The two system styles let the taskbar minimise and close the window.
    if (!created->Create(nullptr, created->m_state.pad.padName, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX)) {
        TS_LOG_ERROR("the play window could not be created");
        // No native window exists to send a final message, so the host is told of the end here,
        // while the object that owns it is still alive.
        return created->m_host->OnWndDestroyed(0);
    }
    // The pointer is given away here, so all that follows goes through the reference.
    PlayWnd& window = *KeepUntilClosed(std::move(created));
    window.SetIcon(iconId);
    window.Start();
}

// The host receives a window that is still being built: of the members, only m_state exists by
// then. The sink refers to the state, the session and the host, and so must stay declared after
// them.
PlayWnd::PlayWnd(const MakeHost& makeHost)
    : m_host(makeHost(*this)),
      m_sink(m_state, m_session, *m_host),
      m_mapping(std::make_unique<PlayKeyMapping>(*this, KeyMappingHooks())) {}

// The mapping is made in the constructor, before the parts, and is still there after
// OnFinalMessage has dropped them. Each hook that uses the parts therefore tests for them at the
// time of the call.
PlayKeyMapping::Hooks PlayWnd::KeyMappingHooks() {
    return {
        .picture = [this] { return m_parts ? m_parts->video.View() : VideoView{}; },
        .pictureOnScreen = [this] { return PictureOnScreen(); },
        .releaseInput =
            [this] {
                if (m_parts)
                    m_parts->input.ReleaseAll();
            },
        .repaintPicture =
            [this] {
                if (m_parts)
                    m_parts->video.Invalidate();
            },
        .waiting =
            [this](bool shown) {
                if (!m_parts)
                    return;
                if (shown)
                    m_parts->cover.Show(LoadingCover::Reason::KeyMapping);
                else
                    m_parts->cover.Hide(LoadingCover::Reason::KeyMapping);
            },
        .keyButton =
            [this](bool on, bool editing) {
                if (m_parts)
                    m_parts->toolbar.UpdateKeyButton(on, editing);
            },
    };
}

// Where the picture is painted, or will be once there is one.
RECT PlayWnd::PictureOnScreen() const {
    if (!m_parts)
        return {};
    const RECT control = m_parts->video.GetPos();
    RECT picture = m_state.fullScreen ? FullScreenPicture(control, m_state.screenDirect) : control;
    // A RECT is passed as its two corner points, and the null target means the screen. With the
    // client area's corner at (100, 50), a picture of {0, 40, 384, 704} becomes {100, 90, 484,
    // 754}.
    MapWindowPoints(GetHWND(), nullptr, reinterpret_cast<POINT*>(&picture), 2);
    return picture;
}

PlayWnd::~PlayWnd() {
    TS_LOG_INFO("~PlayWnd");
}

void PlayWnd::InitWindow() {
    // The host gets the handle before any part is built, so that it already knows the window when
    // the parts begin to use it.
    m_host->OnWndCreated(GetHWND());
    m_parts = std::make_unique<Parts>(*this, *GetManager().GetRoot());
    m_parts->toolbar.Attach(*m_mapping);
    Find("hlay_record")->SetVisible(m_state.showRecord);
    // Its shadow is a window of its own, which would hold up the first picture: it comes with the picture, or when
    // the window has settled without one.
    ShowShadow(false);
}

void PlayWnd::Start() {
    if (m_state.IsIosPad() && m_state.pad.Grade() == 1)
        m_parts->loading.StartCountdown();
    // The device is dialled on a thread of its own, first, so that the connection, the phone's key frame and its
    // decoding come while the window is placed and shown. Its first picture is posted, and so painted once the window
    // is on the screen; a cover asked for meanwhile waits for the window too.
    m_parts->connection.BeginPlay();

    m_parts->status.ShowPad(m_state);
    m_parts->frame.InitWindowPosition();
    // The switch is loaded before it is read for the button and for the report below.
    m_mapping->LoadSwitch();
    m_parts->toolbar.UpdateKeyButton(m_mapping->IsOn(), false);
    m_host->Report("padkeyboard_report", base::JsonObject({{"keyboard", m_mapping->IsOn() ? "on" : "off"}}));
    m_settle.Start(600ms, [this] { OnSettled(); });
    // A group's window shares the client's message loop, which is not its to end.
    if (!m_state.syncMode)
        m_watchdog.Start(100ms, [this] { WatchMainWindow(); });
    ShowWindow();
    m_parts->cover.Follow();
}

void PlayWnd::OnSettled() {
    ShowShadow(true);
    // A remembered choice wins. Without one, the bar opens in landscape and stays shut in
    // portrait. If the right bar is folded, neither counts.
    if (m_state.rightBarExpanded && PlayerDataHelper::ReadMoreBarState().value_or(m_state.IsLandscape()))
        m_parts->toolbar.OpenMoreBar();
    m_mapping->OnSettled();
}

// Starts its own timer again after each check that still finds the main window. Once that is gone,
// the quit message ends this thread's message loop.
void PlayWnd::WatchMainWindow() {
    if (IsWindow(DataManager::instance().mainWnd))
        m_watchdog.Start(100ms, [this] { WatchMainWindow(); });
    else
        PostQuitMessage(0);
}

LRESULT PlayWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages arrive while the window is being created, before the parts exist; the base class
    // handles those alone.
    if (!m_parts)
        return WindowImplBase::HandleMessage(message, wParam, lParam);

    // The frame comes first because the input may consume a message and end the handling there.
    m_parts->frame.OnMessage(message, wParam, lParam);
    if (m_parts->input.OnMessage(message, wParam, lParam))
        return 0;

    switch (message) {
    case WM_MOVE:
        m_parts->toolbar.OnWindowMoved();
        m_parts->cover.Follow();
        m_mapping->RelayoutKeyMapping();
        break;
    case WM_ENABLE:
        m_parts->cover.Follow();
        break;
    case WM_SIZE:
        // The base class goes first, so that the controls have their new places before the bars
        // are laid out by them. The shared return below then keeps it from handling WM_SIZE a
        // second time.
        WindowImplBase::HandleMessage(message, wParam, lParam);
        [[fallthrough]];
    case WM_PW_ARRANGE_END:
        RelayoutBars();
        return 0;
    case WM_SHOWWINDOW:
        m_parts->toolbar.OnWindowShown(wParam != 0);
        break;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && !m_parts->loading.IsShown())
            SetFullScreen(true);
        return 0;
    case WM_PW_SWITCH_DEV:
        m_parts->toolbar.SwitchPlayNextDev(wParam != 0 ? SwitchDirection::Previous : SwitchDirection::Next);
        return 0;
    case WM_PW_CLOSE:
        ClosePlayWindow();
        return 0;
    case WM_CLOSE:
        // Returning without the base class is what keeps the window open when OnClose refuses.
        if (!OnClose(static_cast<int>(wParam)))
            return 0;
        break;
    case WM_DESTROY:
        // Play is stopped here and not in OnFinalMessage, while the native window and all parts
        // are still in place.
        m_state.closing = true;
        m_mapping->CloseKeyEditing();
        m_mapping->HideKeySwitch();
        StopPlay();
        break;
    default:
        break;
    }
    return WindowImplBase::HandleMessage(message, wParam, lParam);
}

// Double clicks work in pairs: on "title_min" they enter full screen, on "topbar" they leave it.
// Entering is barred while the loading screen is shown, as it is for the caption in HandleMessage.
void PlayWnd::Notify(const ui::TNotifyUI& notification) {
    if (notification.type == ui::NotifyType::Click)
        m_parts->toolbar.OnClick(notification);
    else if (notification.Is(ui::NotifyType::DbClick, "topbar"))
        SetFullScreen(false);
    else if (notification.Is(ui::NotifyType::DbClick, "title_min") && !m_parts->loading.IsShown())
        SetFullScreen(true);
}

LRESULT PlayWnd::OnNcHitTest(POINT point) {
    // With everything a client area, the system offers no caption or borders to drag in full
    // screen.
    return m_state.fullScreen ? HTCLIENT : WindowImplBase::OnNcHitTest(point);
}

void PlayWnd::ClosePlayWindow() {
    if (m_state.macroMode)
        return;
    m_parts->input.ReleaseAll();
    // Set before Close, since OnClose lets a window that is already closing go even if macro mode
    // has come on.
    m_state.closing = true;
    m_parts->toolbar.ClosePopups();
    ShowWindow(false);
    // To the client, any other reason is the id of a device whose window wants to take over this one's.
    Close(0);
}

// False when the window must stay.
bool PlayWnd::OnClose(int reason) {
    TS_LOG_INFO("WM_CLOSE %d", reason);
    if (m_state.macroMode && !m_state.closing) {
        ShowPlayMsgBox(GetHWND(), "该设备正在运行宏操作中,请先关闭该宏操作");
        return false;
    }
    // Kept for OnFinalMessage, which passes it to the host. The position is saved now, while the
    // window still has one.
    m_closeReason = reason;
    m_parts->frame.SaveWindowPosition();
    return true;
}

// The timer is stopped first because its callback uses the parts. The failure report counts only
// if the stream has not been reported yet. Whatever needs the parts must come before the reset,
// and the host hears of the end after it.
void PlayWnd::OnFinalMessage(HWND) {
    m_afterFirstFrame.Stop();
    m_parts->reports.ReportStream(false);
    if (m_parts->status.IsReconnectPanelShown() && m_state.LeadsGroup())
        PostToMainWindow(WM_PC_SYNC_MAIN_CLOSED);
    m_parts.reset();
    m_host->OnWndDestroyed(m_closeReason);
    TS_LOG_INFO("OnFinalMessage");
}

void PlayWnd::Reconnect() {
    m_parts->status.ShowReconnectPanel(false);
    // The window may be gone when BeginPlay returns, and m_host with it, so the token is taken
    // beforehand and asked before the member is touched.
    const base::LifetimeToken window = Token();
    m_parts->connection.BeginPlay();
    if (window.Alive())
        m_host->OnReconnected();
}

void PlayWnd::StopPlay() {
    m_parts->input.ReleaseAll();
    m_parts->connection.StopPlay();
}

void PlayWnd::SwitchPad(const channel::PlayParamMap& params) {
    // Must come before InitParams, which overwrites the pad: the old device's input and connection
    // are ended while the state still names it.
    StopPlay();
    const std::string complaint = InitParams(params, m_state);
    // Stays set until OnFirstFrame clears it, so it covers the whole wait for the new device's
    // picture.
    m_state.switchingDevice = true;
    m_state.keyboardMode = 0;
    WndBridge::instance().ReplacePadCode(m_parts->events);
    m_host->OnPadCodeChanged();

    SetWindowTextW(GetHWND(), U2W(m_state.pad.padName).c_str());
    m_parts->status.ShowPad(m_state);
    m_parts->connection.ForgetRetries();
    m_parts->toolbar.OnPadSwitched();
    m_mapping->Reload();
    // The client has a new record for this device, which knows neither.
    m_host->OnScreenDirectChanged();
    m_host->OnRightBarState(m_state.rightBarExpanded);

    const base::LifetimeToken window = Token();
    // The window may end while the message is up, hence the token. If it is still alive, play
    // begins even when there was a complaint.
    ShowPlayMsgBox(GetHWND(), complaint);
    if (window.Alive())
        m_parts->connection.BeginPlay();
}

// Clears what the previous connection left before giving out the display. While the loading screen
// is up, no cover is prepared. Otherwise a picture after 200 ms stops the timer and no cover
// appears, whereas one after 500 ms finds it shown since 300 ms.
VideoDisplay& PlayWnd::OnConnecting() {
    OnStopped();
    if (!m_parts->loading.IsShown()) {
        m_parts->loading.Lift();
        // A picture that comes at once needs no cover flashing before it.
        m_slowPicture.Start(300ms, [this] { m_parts->cover.Show(LoadingCover::Reason::Picture); });
    }
    return m_parts->video;
}

void PlayWnd::OnStopped() {
    // Stopped before the cover is hidden; left running, it would bring the cover up again with no
    // connection under way.
    m_slowPicture.Stop();
    m_parts->cover.Hide(LoadingCover::Reason::Picture);
    m_parts->input.ReleaseAll();
    m_parts->input.Ime().CloseField();
    m_parts->status.ShowNetworkDelay(std::nullopt);
    m_parts->video.ReleasePicture();
}

void PlayWnd::OfferReconnect() {
    m_parts->status.ShowReconnectPanel(true);
}

void PlayWnd::OnFirstFrame() {
    m_slowPicture.Stop();
    m_parts->cover.Hide(LoadingCover::Reason::Picture);
    m_state.switchingDevice = false;
    // Counts for the first stream of the window only; pictures after a reconnection or a device
    // switch change nothing in the report.
    m_parts->reports.ReportStream(true);
    // Made a moment later, once the thread has waited for its messages: Wine puts a window's paint on the screen only
    // then, so that made at once, their 25 ms held the first picture back.
    m_afterFirstFrame.Start(1ms, [this] {
        ShowShadow(true);
        m_parts->toolbar.PreparePopups();
    });
}

void PlayWnd::OnDeviceTurned(ScreenDirect direct) {
    m_parts->frame.FollowDevice(direct);
}

void PlayWnd::RelayoutBars() {
    // A minimised window has no place or size that the bars could be laid out by.
    if (IsIconic(GetHWND()))
        return;
    m_parts->toolbar.LayoutRightBar();
    m_parts->cover.Follow();
    m_mapping->RelayoutKeyMapping();
}

void PlayWnd::SetMacroMode(bool on) {
    // Released while the controls still work, so that no key or button stays held down on the
    // device once they are disabled.
    m_parts->input.ReleaseAll();
    m_state.macroMode = on;
    auto* const all = Find<ui::CContainerUI>("main_play");
    all->SetEnabled(!on);
    all->SetMouseChildEnabled(!on);
}

void PlayWnd::ReportPicQuality() {
    m_parts->reports.ReportPicQuality(m_parts->toolbar.QualityLevel());
}

void PlayWnd::Rotate() {
    m_parts->frame.Rotate();
}

void PlayWnd::SetFullScreen(bool on) {
    m_parts->frame.SetFullScreen(on);
}

void PlayWnd::ToggleRightBar() {
    m_parts->frame.ToggleRightBar();
}

void PlayWnd::HoldRightBar() {
    m_parts->frame.HoldRightBar();
}

PlayToolbar& PlayWnd::Toolbar() {
    return m_parts->toolbar;
}

void PlayWnd::OnRecvPadInfo(const std::string& json) {
    m_parts->connection.OnRecvPadInfo(json);
}

void PlayWnd::OnRecvApassSessionIdInfo(const std::string& json) {
    m_parts->connection.OnRecvApassSessionIdInfo(json);
}

void PlayWnd::OnRecvSendGetIOSADBk(const std::string& imagePath) {
    m_parts->loading.ShowImage(imagePath);
}

void PlayWnd::OnKeyMappingSwitched() {
    m_parts->cover.Hide(LoadingCover::Reason::KeyMapping);
}

void PlayWnd::CheckGroup(int deviceCount) {
    m_parts->groupCheck.Start(deviceCount);
}

} // namespace playkit

// The window that plays one device. It owns the parts that do the work, and routes messages and its host's calls to
// them. It deletes itself when its native window has ended. UI thread only.
#pragma once

#include "channel/PlayParams.h"
#include "keymap/PlayKeyMapping.h"
#include "window/DeviceEvents.h"
#include "window/PlayFrame.h"
#include "window/PlayReports.h"
#include "window/VideoImageUI.h"

namespace playkit {

class PlayWnd final : public ui::WindowImplBase,
                      public PlayWindow,
                      private Connection::Screen,
                      private CVideoImageUI::Listener {
public:
    using MakeHost = std::function<std::unique_ptr<PlayHost>(PlayWnd&)>;

    // Shows a new window and starts playing. The host is told of the window first, so that no answer is lost.
    static void Open(const channel::PlayParamMap& params, const MakeHost& makeHost, UINT iconId);

    explicit PlayWnd(const MakeHost& makeHost);
    ~PlayWnd() override;

    HWND Handle() const override { return GetHWND(); }
    ui::WindowImplBase& Frame() override { return *this; }
    ui::CPaintManagerUI& Ui() override { return GetManager(); }
    base::LifetimeToken Token() const override { return WindowImplBase::Token(); }
    PlayState& State() override { return m_state; }
    PlayHost& Host() override { return *m_host; }
    SessionSlot& Session() override { return m_session; }
    InputSink& Input() override { return m_sink; }

    void ClosePlayWindow() override;
    void ReportPicQuality() override;
    void Reconnect() override;
    void StopPlay() override;
    void SwitchPad(const channel::PlayParamMap& params) override;
    void Rotate() override;
    void SetFullScreen(bool on) override;
    void ToggleRightBar() override;
    void HoldRightBar() override;

    // For the hosts.
    PlayToolbar& Toolbar();
    KeyMapping& Keys() { return *m_mapping; }
    void OnRecvPadInfo(const std::string& json);
    void OnRecvApassSessionIdInfo(const std::string& json);
    void OnRecvSendGetIOSADBk(const std::string& imagePath);
    void OnKeyMappingSwitched();
    void SetMacroMode(bool on);
    void CheckGroup(int deviceCount);
    void RelayoutBars();

private:
    struct Parts;

    std::string GetWindowClassName() const override { return "PadViewer"; }
    std::string GetSkinFile() const override { return "PadViewer/xml/PlayWnd.xml"; }
    void InitWindow() override;
    void Notify(const ui::TNotifyUI& notification) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNcHitTest(POINT point) override;
    void OnFinalMessage(HWND window) override;

    VideoDisplay& OnConnecting() override;
    void OnStopped() override;
    void OfferReconnect() override;
    void OnFirstFrame() override;
    void OnDeviceTurned(ScreenDirect direct) override;

    void Start();
    void OnSettled();
    void WatchMainWindow();
    bool OnClose(int reason);
    PlayKeyMapping::Hooks KeyMappingHooks();
    RECT PictureOnScreen() const;

    PlayState m_state;
    std::unique_ptr<PlayHost> m_host;
    SessionSlot m_session;
    InputSink m_sink;
    std::unique_ptr<PlayKeyMapping> m_mapping;
    // All that needs the controls; null until they exist.
    std::unique_ptr<Parts> m_parts;
    int m_closeReason = 0;
    base::UiTimer m_watchdog;
    base::UiTimer m_settle;
    base::UiTimer m_slowPicture;
    base::UiTimer m_afterFirstFrame;
};

} // namespace playkit

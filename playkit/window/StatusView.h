// What a play window says about its device: name and code, who controls it, the network's delay, and how a paste went.
// UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "model/PlayState.h"
#include "uikit/UiKit.h"

namespace playkit {

class StatusView {
public:
    explicit StatusView(ui::CControlUI& root);

    // Also takes down all that was said of the device before.
    void ShowPad(const PlayState& state);
    void ShowWatchingOnly(bool watching);
    // Nothing while there is no connection.
    void ShowNetworkDelay(std::optional<int> milliseconds);
    void ShowCopySuccessToast();
    void ShowCopyFailedToast() { m_copyFailed->SetVisible(true); }

    void ShowReconnectPanel(bool shown) { m_reconnect->SetVisible(shown); }
    bool IsReconnectPanelShown() const { return m_reconnect->IsVisible(); }

private:
    struct Header {
        ui::CControlUI *role, *name, *code, *watching, *signal, *delay;
    };

    // The title bar, and its stand-in in full screen.
    std::array<Header, 2> m_headers;
    ui::CControlUI* m_copied;
    ui::CControlUI* m_copyFailed;
    ui::CControlUI* m_reconnect;
    base::UiTimer m_hideCopied;
};

} // namespace playkit

// The translucent cover with a turning ring that lies over the picture while a device connects. It takes the mouse
// but never the keyboard. UI thread only.
#pragma once

#include "popups/BaseWnd.h"

namespace playkit {

class PopLoadingUI final : public BaseWnd {
public:
    explicit PopLoadingUI(HWND owner);

    // Makes the window on first use. `rect` is in screen pixels.
    void ShowOver(const RECT& rect);
    // Hides what lies beneath, where it would otherwise only dim it.
    void SetOpaque(bool opaque);
    void Hide();

private:
    void InitWnd() override;
    void OnDismiss() override {}

    ui::CControlUI* m_ring = nullptr;
    int m_frame = 0;
};

} // namespace playkit

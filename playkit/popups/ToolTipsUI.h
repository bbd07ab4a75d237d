// The bubble that tells the user where a first screenshot went. It closes by itself. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "popups/BaseWnd.h"

namespace playkit {

class CToolTipsUI final : public BaseWnd {
public:
    explicit CToolTipsUI(HWND owner);

    // Shows it to the left of a button, whose rectangle is in screen pixels. Does nothing once it has closed.
    void PointAt(const RECT& button);

private:
    void InitWnd() override;

    base::UiTimer m_end;
};

} // namespace playkit

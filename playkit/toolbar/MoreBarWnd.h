// The pop-up beside the right toolbar, with the buttons that do not fit there. It never takes the keyboard from the
// play window. UI thread only.
#pragma once

#include "popups/BaseWnd.h"

namespace playkit {

class MoreBarWnd final : public BaseWnd {
public:
    explicit MoreBarWnd(HWND owner);

    ui::CContainerUI& Buttons() const { return *m_buttons; }

    // Right of the toolbar, or left of it when the screen ends there, and down to the button's lower edge.
    void ShowAt(const RECT& rightBar, const RECT& button);

private:
    void InitWnd() override;

    ui::CContainerUI* m_buttons = nullptr;
};

} // namespace playkit

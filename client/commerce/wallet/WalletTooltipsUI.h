// What the wallet is for, in a small window over the wallet that goes when the wallet takes the focus back. UI
// thread.
#pragma once

#include "widgets/LayoutWindow.h"

class WalletTooltipsUI final : public widgets::LayoutWindow {
public:
    explicit WalletTooltipsUI(HWND wallet);

    // Over the wallet's upper left corner, with the focus.
    void ShowBeside(const RECT& wallet);

private:
    void InitWnd() override;
    void PlaceWnd() override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

/*
 * Shows a small popup over the wallet window and hides it as soon as it is deactivated. ShowBeside
 * creates, places and shows it; HandleMessage hides it.
 */
#include "commerce/wallet/WalletTooltipsUI.h"

#include "service/CommonDataHelper.h"

namespace {

constexpr POINT kOffset{60, 15};
constexpr SIZE kSize{280, 120};

} // namespace

WalletTooltipsUI::WalletTooltipsUI(HWND wallet)
    : LayoutWindow(wallet, "Wallet/WalletTooltipsUI.xml", "WalletTooltipsUI", WS_POPUP, WS_EX_TOOLWINDOW) {}

void WalletTooltipsUI::InitWnd() {
    Find("contat_us")->OnClick([] { CommonDataHelper::OpenKeFu(); });
}

void WalletTooltipsUI::ShowBeside(const RECT& wallet) {
    if (!CreateWnd())
        return;
    // Offset and size are both scaled, so that they keep their proportions to each other.
    const POINT offset = Scale(kOffset);
    const SIZE size = Scale(kSize);
    // Placed without activation; the focus comes with ShowWnd, once the window is in position.
    SetWindowPos(GetHWND(), nullptr, wallet.left + offset.x, wallet.top + offset.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWnd(true, true);
}

LRESULT WalletTooltipsUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Alt+F4 does not close it; losing the focus hides it.
    if (message == WM_SYSKEYDOWN && wParam == VK_F4)
        return 0;
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
        ShowWnd(false, false);
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

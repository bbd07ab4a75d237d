#include "commerce/CommerceWindows.h"

#include "commerce/renewal/RenewalPayUI.h"
#include "commerce/wallet/WalletMainUI.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"

namespace commerce {

void OpenWallet(HWND owner) {
    WalletMainUI(owner).DoModal();
}

void OpenAutoRenewal(HWND owner) {
    RenewalPayUI(owner, [] { PostMessageW(GetMainHwnd(), WM_PC_AUTORENEW_CHANGED, 0, 0); }).DoModal();
}

} // namespace commerce

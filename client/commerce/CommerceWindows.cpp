#include "commerce/CommerceWindows.h"

#include "commerce/wallet/WalletMainUI.h"

namespace commerce {

void OpenWallet(HWND owner) {
    WalletMainUI(owner).DoModal();
}

} // namespace commerce

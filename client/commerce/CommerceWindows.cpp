#include "commerce/CommerceWindows.h"

#include "commerce/gifts/GitfPackListUI.h"
#include "commerce/renewal/RenewalPayUI.h"
#include "commerce/rewards/GradeUI.h"
#include "commerce/rewards/RbcExchangeTimeUI.h"
#include "commerce/rewards/RbcRecordUI.h"
#include "commerce/wallet/WalletMainUI.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"

namespace commerce {
namespace {

// The wParam of WM_PC_SWITCH_PLATFORM that shows the activation-code page.
constexpr WPARAM kActivationCodePage = 2;

} // namespace

void ShowWallet(HWND owner) {
    WalletMainUI(owner).DoModal();
}

void ShowAutoRenewal(HWND owner) {
    RenewalPayUI(owner, [] { PostMessageW(GetMainHwnd(), WM_PC_AUTORENEW_CHANGED, 0, 0); }).DoModal();
}

void ShowGiftPack(HWND mainWindow) {
    GitfPackListUI(mainWindow, [mainWindow] {
        PostMessageW(mainWindow, WM_PC_SWITCH_PLATFORM, kActivationCodePage, 0);
    }).DoModal();
}

void ShowRedBeanRecords(HWND mainWindow) {
    RbcRecordUI(mainWindow).DoModal();
}

void ShowLevel(HWND mainWindow, bool signNow) {
    GradeUI(mainWindow, signNow).DoModal();
}

void ShowRedBeanExchange(HWND mainWindow, const std::string& padCode) {
    RbcExchangeTimeUI(mainWindow, padCode).DoModal();
}

} // namespace commerce

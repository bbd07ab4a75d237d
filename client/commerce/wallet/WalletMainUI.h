// The wallet window: topping up, and the wallet's movements for an account that has reached the wallet threshold.
// The account menu runs it modally. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

#include <memory>

class PayRecordUI;
class WalletBuyUI;
class WalletTooltipsUI;

class WalletMainUI final : public XBaseUI {
public:
    explicit WalletMainUI(HWND owner);
    ~WalletMainUI() override;

private:
    void InitWnd() override;
    std::string GetWindowShowEventName() const override { return "menu_wallet_init"; }

    void ShowTab(int tab);
    void ShowTooltip();

    WalletBuyUI* m_buy = nullptr;
    PayRecordUI* m_records = nullptr;
    std::unique_ptr<WalletTooltipsUI> m_tooltip;
};

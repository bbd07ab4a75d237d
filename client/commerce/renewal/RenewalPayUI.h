// The account's devices with an auto-renewal contract, each switched on or off here. Switching off asks first;
// switching on may need the contract signed by QR code. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "service/api/Wallet.h"
#include "shell/WindowBaseUI.h"

#include <functional>

class RenewalPayUI final : public XBaseUI {
public:
    // `changed` runs when the window closes by its button after a contract changed, for the device list.
    RenewalPayUI(HWND owner, std::function<void()> changed);

private:
    void InitWnd() override;
    std::string GetWindowShowEventName() const override { return "menu_renew_init"; }

    void LoadContracts();
    void OnContracts(const Reply<RenewalGoodsInfoList>& reply);
    void AddRow(size_t index, const RenewalGoodsInfo& contract);
    void SwitchContract(size_t index);
    void OnSwitched(const RenewalGoodsInfo& contract, bool cancel, const Reply<RenewalGoodsAction>& reply);
    void ReloadContracts();

    std::function<void()> m_changed;
    std::vector<RenewalGoodsInfo> m_contracts;
    ui::CListUI* m_list = nullptr;
    bool m_changedFlag = false;
    bool m_shownMarked = false;
    // The contracts' replies; a reload drops those of the load before.
    base::Lifetime m_load;
};

// The side bar's options and the pages behind them: which one shows, and in what state it opens.
// A call for a page that is not there does nothing. UI thread.
#pragma once

#include "main/CashierQuery.h"
#include "main/MainParts.h"

class PageNavigator {
public:
    explicit PageNavigator(MainParts& parts);

    MainPage Current() const { return static_cast<MainPage>(m_tabs->GetCurSel()); }

    void ResetToPadPage() { Select(MainPage::Pads); }
    // The next return to the devices loads them again.
    void SetPaySuccess(bool paid) { m_paySuccess = paid; }
    void ReturnFromCashier();

    // `query` is appended to the cashier's address. False when the cashier did not open.
    bool ShowWebPayUI(const std::string& query = {});
    bool JumpToBuyCenter(const std::string& query);
    void OpenOffer(const CashierOffer& offer);
    void OnOptionPlatForm(BuyPlatform platform);
    // As a click on the option, which learns where it came from.
    void JumpToBuyPage();
    void RefreshCashier() const;
    bool RenewSelectedDecives(const std::vector<PadInfo>& pads, const std::string& startTime);
    void ShowActivationCodePage();

    void ShowSpeedWebView(SpeedPageOptions options = {});
    // The service decides on these two pages.
    void OfferSpeed(bool offered);
    void OfferCloudDisk(bool offered);

private:
    void OnOption(MainPage page);
    void Select(MainPage page);
    void Offer(MainPage page, bool offered);
    void OfferPayGuide(const std::string& startTime) const;
    ui::CControlUI* OptionOf(MainPage page) const { return m_options[static_cast<size_t>(page)]; }

    MainParts& m_parts;
    ui::CTabLayoutUI* const m_tabs;
    ui::CControlUI* const m_title;
    // By page.
    std::vector<ui::CControlUI*> m_options;
    bool m_paySuccess = false;
};

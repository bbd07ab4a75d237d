// Topping up the wallet, in the wallet window's first tab: the balance, the amounts and pay modes that the service
// offers, the order, then the QR code or the payment page in the browser, and the order's outcome. The course of it
// is PayFlow's; this page shows it. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "commerce/QrCountdown.h"
#include "commerce/wallet/OrderPoller.h"
#include "commerce/wallet/PayFlow.h"
#include "controls/QRUTil.h"
#include "shell/UControlBase.h"

#include <functional>

class WalletBuyUI final : public UControlBase {
public:
    // The QR code's countdown, a timer of the wallet window.
    static constexpr UINT_PTR kQrTimer = 1138;

    WalletBuyUI();
    ~WalletBuyUI() override;

    // Back to choosing, with the offers asked for anew. Any order under way is forgotten.
    void ResetPage();
    void SetCloseCallback(std::function<void()> close) { m_close = std::move(close); }
    // The first balance has come, or failed to: the window's opening is over.
    void SetShownCallback(std::function<void(const ServiceResult& reply)> shown) { m_shown = std::move(shown); }

    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void InitPage() override;
    HWND Window() const;

    void OnGoods(const Reply<WalletGoodsList>& reply);
    void OnPayModes(const Reply<PayModeList>& reply);
    void BuildPriceItems();
    void BuildPayTypeItems();
    void SelectPrice(size_t index);
    void SelectPayType(size_t index);
    void OnCustomPriceChanged(int yuan, bool gainedFocus);
    void SetPayAmount(int64_t fen);
    void ShowBalance();

    void CreateOrder();
    void OnOrder(const Reply<PayChargeInfo>& reply);
    void ShowQrCode(const std::string& url);
    bool OpenPayTransferPage(const std::string& form) const;
    void OnQrCodeTimer();
    void StopQrTimer();

    void BeginQuerying();
    void QueryOrder();
    void OnStatus(const Reply<OrderPayStatus>& reply);
    void ShowPayStatus(bool finished);
    void ShowLayout(const char* name);

    PayFlow m_flow;
    QrCountdown m_countdown{QrCountdown::kPaySeconds};
    QrImage m_qr;
    std::function<void()> m_close;
    std::function<void(const ServiceResult& reply)> m_shown;
    // Every reply of the present course; a reset drops those still to come.
    base::Lifetime m_course;
    // Last, so that it ends first.
    OrderPoller m_poller;
};

// The QR code that signs an auto-renewal contract with the payment provider, valid for 300 seconds, after which the
// user asks for a new one. The user closes it when done. UI thread.
#pragma once

#include "commerce/QrCountdown.h"
#include "controls/QRUTil.h"
#include "service/api/Wallet.h"
#include "shell/WindowBaseUI.h"

class RenewalQrCodeUI final : public XBaseUI {
public:
    static constexpr UINT_PTR kTimer = 1137;

    RenewalQrCodeUI(HWND owner, std::string signupInfo, std::string contractId, int payType);
    ~RenewalQrCodeUI() override;

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void ShowCountdown();
    void ShowQrCode(const std::string& text);
    void Tick();
    void RefreshCode();
    void OnCode(const Reply<RenewalGoodsAction>& reply);

    const std::string m_firstCode;
    const std::string m_contractId;
    const int m_payType;
    QrCountdown m_countdown{QrCountdown::kSigningSeconds};
    QrImage m_qr;
};
